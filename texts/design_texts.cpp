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

}  // namespace

std::string DesignProblemText(const design::Error& error, std::string_view file,
                              Language language) {
    const std::string problem =
        Fill(Text(kProblems[static_cast<std::size_t>(error.problem)], language), {error.detail});
    return Fill(Text(TextId::DesignFileProblem, language), {file, problem});
}

std::string DesignNotSavedText(std::string_view file, std::string_view reason, Language language) {
    return Fill(Text(TextId::DesignFileProblem, language),
                {file, Fill(Text(TextId::DesignNotSaved, language), {reason})});
}

}  // namespace texts
