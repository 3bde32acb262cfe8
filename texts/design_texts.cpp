#include "texts/design_texts.h"

#include "texts/catalogue.h"

#include <array>

namespace texts {
namespace {

// The problem's sentence, in the order of design::Problem.
constexpr std::array kProblems{TextId::DesignNotJson,    TextId::DesignNewerFormat,
                               TextId::DesignMissingKey, TextId::DesignExtraKey,
                               TextId::DesignNotText,    TextId::DesignTooLarge,
                               TextId::DesignUnreadable, TextId::DesignNotAFile};

std::string Replace(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string DesignProblemText(const design::Error& error, std::string_view file,
                              Language language) {
    const std::string problem = Replace(
        Text(kProblems[static_cast<std::size_t>(error.problem)], language), error.detail, {});
    return Replace(Text(TextId::DesignFileProblem, language), file, problem);
}

std::string DesignNotSavedText(std::string_view file, std::string_view reason, Language language) {
    return Replace(Text(TextId::DesignFileProblem, language), file,
                   Replace(Text(TextId::DesignNotSaved, language), reason, {}));
}

}  // namespace texts
