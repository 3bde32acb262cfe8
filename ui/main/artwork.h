#pragma once

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace ui {

// One of our pictures from the resources. All are PNG: the reader is told so
// and must not probe, or Qt loads every image format plugin to ask it first.
inline QPixmap Artwork(const char* name) {
    QImageReader reader(QStringLiteral(":/artwork/") + QLatin1String(name), "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace ui
