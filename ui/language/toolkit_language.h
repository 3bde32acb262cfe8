#pragma once

#include "texts/language.h"

namespace ui {

// The toolkit's own texts (a text field's context menu, standard buttons) in
// the window's language: Qt's translation catalogue that the language table
// names, or its built-in English where it names none or it is not installed.
void UseToolkitLanguage(texts::Language language);

}  // namespace ui
