#pragma once

#include <QProxyStyle>

namespace ui {

// The desktop's style, except that the menu bar's extension icon (shown only
// when the menu items do not fit) is loaded when it is first painted. Loading
// it at once makes Qt open every image format plugin to probe the file, a
// noticeable share of the start-up for an icon that is normally never seen.
class WindowStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace ui
