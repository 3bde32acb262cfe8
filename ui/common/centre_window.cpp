#include "ui/common/centre_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {

// Moves the window's frame so that the frame's centre is the screen's centre.
// Returns the frame size it centred.
QSize Centre(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize frame = window->frameGeometry().size();
    if (screen) {
        window->move(screen->availableGeometry().center() - QRect(QPoint(), frame).center());
    }
    return frame;
}

// Waits for the desktop to frame the window (it then moves the window into its
// frame) and centres it once more if the frame changed its size.
class CentreWhenFramed : public QObject {
  public:
    CentreWhenFramed(QWidget* window, QSize centred) : QObject(window), centred_(centred) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move || event->type() == QEvent::Show ||
            event->type() == QEvent::WindowActivate) {
            if (window->frameGeometry().size() != centred_) {
                window->removeEventFilter(this);
                Centre(window);
                deleteLater();
            }
        }
        return false;
    }

  private:
    QSize centred_;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
    const QSize centred = Centre(window);
    if (!window->isVisible()) new CentreWhenFramed(window, centred);
}

}  // namespace ui
