#pragma once

#include "texts/catalogue.h"
#include "texts/language.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// Menu titles and items with their access keys: the text with "&" before the
// letter Alt (or the open menu) takes, a literal "&" doubled. The texts stay
// the catalogue's; only the mark is added.
std::string MenuText(TextId id, Language language);
// A language's menu item: its own name, its first letter the key.
std::string LanguageMenuText(Language language);

// The menus as the window builds them, for checking that no two entries of
// one menu share a key: the menu bar, then each menu's items.
struct MenuGroup {
    std::vector<TextId> entries;
    bool languages = false;  // the language menu's items (their own names)
};
std::span<const MenuGroup> MenuGroups();

// The access key of a marked text, lower case (empty without one).
std::string AccessKeyOf(std::string_view marked);

}  // namespace texts
