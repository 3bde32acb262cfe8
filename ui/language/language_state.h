#pragma once

#include <QString>

namespace ui {

// The language code: "cz" is Czech; every other value means English. Not
// validated: the check marks and the size lines react only to exactly "cz" and "en".
inline QString langCode;
// Set by either language menu item, never reset; the file is saved at closing when set.
inline bool langChanged = false;

}  // namespace ui
