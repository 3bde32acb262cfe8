#pragma once

namespace ui {

// The toolkit's own texts (a text field's context menu, standard buttons) in
// the window's language: Qt's Czech translation while the texts are Czech,
// its built-in English otherwise.
void UseToolkitLanguage(bool czech);

}  // namespace ui
