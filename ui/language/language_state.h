#pragma once

#include <QString>

namespace ui {

// The language code: "cz" is Czech; every other value means English. Not
// validated: the check marks and the size lines react only to exactly "cz" and "en".
inline QString langCode;
// The application's title as the language texts set it. It is kept here, not
// as Qt's application display name: Qt would append that to every window title
// that does not end with it ("About... — Up / Down converter choke design").
inline QString applicationTitle;
// Set by either language menu item, never reset; the file is saved at closing when set.
inline bool langChanged = false;

}  // namespace ui
