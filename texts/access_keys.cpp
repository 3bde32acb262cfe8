#include "texts/access_keys.h"

#include <array>

namespace texts {
namespace {

// The letter each menu text takes as its key, per language (its first
// occurrence in the text is marked).
struct AccessKeyRow {
    TextId text;
    std::array<std::string_view, kLanguageCount> letter;  // in the order of Language
};
// clang-format off
constexpr auto kAccessKeys = std::to_array<AccessKeyRow>({
    {TextId::LanguageMenu, {"J", "L"}},
    {TextId::AboutMenu,    {"O", "A"}},
    {TextId::AnalysisMenu, {"R", "n"}},
    {TextId::DesignMenu,   {"N", "D"}},
    {TextId::DesignOpen,   {"O", "O"}},
    {TextId::DesignSave,   {"U", "S"}},
    {TextId::DesignSaveAs, {"j", "a"}},
    {TextId::ExportReport, {"E", "E"}},
    {TextId::PrintReport,  {"T", "P"}},
    {TextId::CopyResults,  {"K", "C"}},
});
// clang-format on

// The text with every "&" doubled and "&" before the first occurrence of the
// key (none where the key is not in it).
std::string Marked(std::string_view text, std::string_view key) {
    std::string marked;
    const std::size_t at = key.empty() ? std::string_view::npos : text.find(key);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == at) marked += '&';
        if (text[i] == '&') marked += '&';
        marked += text[i];
    }
    return marked;
}

}  // namespace

std::string MenuText(TextId id, Language language) {
    for (const AccessKeyRow& row : kAccessKeys) {
        if (row.text == id) return Marked(Text(id, language), row.letter[Index(language)]);
    }
    return Marked(Text(id, language), {});
}

std::string LanguageMenuText(Language language) {
    const std::string_view name = InfoOf(language).ownName;
    // The first letter, however many bytes it takes.
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        ++length;
    return Marked(name, name.substr(0, length));
}

}  // namespace texts
