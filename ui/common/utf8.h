#pragma once

#include <QString>

#include <string_view>

namespace ui {

// The window's tables hold their texts as UTF-8 string views.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
