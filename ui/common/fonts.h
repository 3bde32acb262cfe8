#pragma once

#include <QFont>

namespace ui {

// The window's fonts, "Arial" 8.25 pt and 9.75 pt and "MS Serif" 6.75 pt at
// 96 dpi, in device-independent pixels: every position and size of the
// window is measured against them.
inline constexpr int kWindowFontPx = 11;
inline constexpr int kSymbolFontPx = 13;
inline constexpr int kSubscriptFontPx = 9;

// The few fonts of the program, made once and shared by every control.
// "Arial" resolves to a metric-compatible face (Liberation Sans) where it is
// not installed; "MS Serif" to a serif face.
const QFont& ArialPx(int px, bool bold = false);
inline const QFont& WindowFont() { return ArialPx(kWindowFontPx); }
const QFont& SubscriptFont();

// The serif family a quantity's letter is set in, italic, so that l and I
// differ wherever a symbol stands in a text.
const QString& QuantityFamily();

}  // namespace ui
