#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

class AboutDialog;
class MainWindow;

// The life cycle of frmAbout: created hidden on first use, shown modally by
// mnuAbout, destroyed by its close box or by the main window's Unload.
class AboutController : public QObject {
    Q_OBJECT

  public:
    explicit AboutController(MainWindow& mainWindow);
    ~AboutController() override;

    // The dialog, created hidden (its own Load runs) when it does not exist.
    AboutDialog& Dialog();

    // mnuAbout: show modally with the main window as owner; returns when hidden or closed.
    void ShowModal();
    // Unload: destroy the dialog.
    void Destroy();

  private:
    MainWindow& mainWindow_;
    QPointer<AboutDialog> dialog_;
};

}  // namespace ui
