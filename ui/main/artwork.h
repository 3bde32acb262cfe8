#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// One of our pictures from the resources; all are PNG, so no format probing.
inline QPixmap Artwork(const char* name) {
    return QPixmap(QStringLiteral(":/artwork/") + QLatin1String(name), "PNG");
}

}  // namespace ui
