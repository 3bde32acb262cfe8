#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <initializer_list>

namespace ui {
namespace {

// The family the window is laid out for (Arial, MS Serif) when the desktop
// has it, else the first installed stand-in of the same metrics. Naming an installed family spares
// the font matcher a fontconfig substitution for every font the window uses.
QString InstalledFamily(std::initializer_list<const char*> families) {
    // The installed families as they are, not hasFamily(), which first resolves
    // aliases: it calls "Arial" present wherever fontconfig maps it to a stand-in.
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families) {
        const QString name = QString::fromLatin1(family);
        if (installed.contains(name, Qt::CaseInsensitive)) return name;
    }
    return QString::fromLatin1(*families.begin());
}

QFont MakeArial(int px, bool bold) {
    static const QString family = InstalledFamily({"Arial", "Liberation Sans"});
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

}  // namespace

const QFont& ArialPx(int px, bool bold) {
    static const QFont window = MakeArial(kWindowFontPx, false);
    static const QFont windowBold = MakeArial(kWindowFontPx, true);
    static const QFont symbol = MakeArial(kSymbolFontPx, false);
    static const QFont symbolBold = MakeArial(kSymbolFontPx, true);
    if (px == kSymbolFontPx) return bold ? symbolBold : symbol;
    return bold ? windowBold : window;
}

const QFont& SubscriptFont() {
    static const QFont font = [] {
        QFont serif(InstalledFamily({"MS Serif", "Liberation Serif", "DejaVu Serif"}));
        serif.setStyleHint(QFont::Serif);
        serif.setPixelSize(kSubscriptFontPx);
        return serif;
    }();
    return font;
}

const QString& QuantityFamily() {
    static const QString family = InstalledFamily({"Liberation Serif", "DejaVu Serif"});
    return family;
}

}  // namespace ui
