#pragma once

#include <QString>

namespace ui {

// The maker's addresses: a reserved example domain, so the program points at
// no real party.
inline const QString kMakerHost = QStringLiteral("www.rilmo.example");
inline const QString kMakerMail = QStringLiteral("info@rilmo.example");
inline const QString kHomePageUrl = QStringLiteral("http://") + kMakerHost;

}  // namespace ui
