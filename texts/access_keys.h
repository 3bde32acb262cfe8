#pragma once

#include "texts/catalogue.h"
#include "texts/language.h"

#include <string>
#include <string_view>

namespace texts {

// Menu titles and items with their access keys: the text with "&" before the
// letter Alt (or the open menu) takes, a literal "&" doubled. The texts stay
// the catalogue's; only the mark is added.
std::string MenuText(TextId id, Language language);
// A language's menu item: its own name, its first letter the key.
std::string LanguageMenuText(Language language);

}  // namespace texts
