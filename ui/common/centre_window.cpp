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
// frame) and centres it once more if the frame changed its size. It gives up
// when the window is first activated, so that nothing moves the window later.
class CentreWhenFramed : public QObject {
  public:
    CentreWhenFramed(QWidget* window, QSize centred) : QObject(window), centred_(centred) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Show && type != QEvent::WindowActivate) {
            return false;
        }
        const bool framed = window->frameGeometry().size() != centred_;
        if (framed) Centre(window);
        if (framed || type == QEvent::WindowActivate) {
            window->removeEventFilter(this);
            deleteLater();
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
