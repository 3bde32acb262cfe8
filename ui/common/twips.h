#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// The window's positions and sizes are given in twips (1/1440 inch), as its
// layout has always been measured; 15 twips make one device-independent pixel,
// so Qt's high-DPI scaling keeps every proportion.
constexpr int Px(int twips) { return (twips + 7) / 15; }
constexpr int Twips(int px) { return px * 15; }
inline QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline QPoint TwipPoint(int left, int top) { return QPoint(Px(left), Px(top)); }

}  // namespace ui
