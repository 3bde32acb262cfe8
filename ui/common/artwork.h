#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace ui {

// One of our pictures from the resources, drawn for the screen's scale: NAME at
// 1x, NAME@2x and NAME@3x above it, so it stays sharp at 200 % and 300 %. All
// are PNG: the reader is told so and must not probe, or Qt loads every image
// format plugin to ask it first.
inline QPixmap ArtworkFile(const QString& file, int scale) {
    QImageReader reader(QStringLiteral(":/artwork/") + file, "PNG");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

inline QPixmap Artwork(const char* name) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    const int scale = ratio > 2 ? 3 : ratio > 1 ? 2 : 1;
    QString file = QLatin1String(name);
    if (scale > 1) file.insert(file.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(scale));
    return ArtworkFile(file, scale);
}

// The window icon in 16, 32 and 48 pixels, for title bars and task bars at
// every scale.
inline QIcon WindowIcon() {
    QIcon icon;
    for (const char* file : {"icon.png", "icon@2x.png", "icon@3x.png"}) {
        icon.addPixmap(ArtworkFile(QLatin1String(file), 1));
    }
    return icon;
}

}  // namespace ui
