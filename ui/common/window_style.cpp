/*
 * A proxy style that defers the toolbar's horizontal extension icon. standardIcon wraps that icon
 * in an engine that asks the base style for the real icon only when it is first painted, sized or
 * listed. Every other icon passes straight to QProxyStyle.
 */
#include "ui/common/window_style.h"

#include <QIconEngine>
#include <QPointer>

namespace ui {
namespace {

// Forwards everything to the base style's icon, fetched on first use.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Passes the device pixel ratio through the QIcon::pixmap overload that takes a scale.
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The copy keeps loaded_ and the cached icon, so a clone made after first use does not fetch
    // again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

  private:
    const QIcon& Icon() {
        if (!loaded_) {
            // Set before the fetch, so a vanished style is tried only once and an empty icon is
            // cached.
            loaded_ = true;
            if (style_) icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    // The pointer turns null if the style is deleted, and Icon then skips the fetch.
    QPointer<QStyle> style_;  // the icon may outlive a replaced style
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

}  // namespace

QIcon WindowStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The engine holds the proxy's base style, not the proxy itself.
        return QIcon(new DeferredIconEngine(baseStyle(), standardIcon));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace ui
