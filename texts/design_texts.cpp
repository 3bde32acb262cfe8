#include "texts/design_texts.h"

#include "texts/catalogue.h"
#include "texts/rows.h"
#include "worksheet/table_order.h"

#include <array>
#include <cerrno>
#include <utility>

namespace texts {
namespace {

// The problem's sentence, in the order of design::Problem.
constexpr auto kProblems = std::to_array<std::pair<design::Problem, TextId>>({
    {design::Problem::NotJson, TextId::DesignNotJson},
    {design::Problem::NewerFormat, TextId::DesignNewerFormat},
    {design::Problem::MissingKey, TextId::DesignMissingKey},
    {design::Problem::ExtraKey, TextId::DesignExtraKey},
    {design::Problem::NotText, TextId::DesignNotText},
    {design::Problem::TooLarge, TextId::DesignTooLarge},
    {design::Problem::Unreadable, TextId::DesignUnreadable},
    {design::Problem::NotAFile, TextId::DesignNotAFile},
    {design::Problem::FormatNotWhole, TextId::DesignFormatNotWhole},
    {design::Problem::FormatTooSmall, TextId::DesignFormatTooSmall},
    {design::Problem::DuplicateKey, TextId::DesignDuplicateKey},
    {design::Problem::TextTooLong, TextId::DesignTextTooLong},
    {design::Problem::NulCharacter, TextId::DesignNulCharacter},
});
static_assert(kProblems.size() == static_cast<std::size_t>(design::Problem::Count),
              "one sentence per problem");
static_assert(worksheet::InEnumOrder(kProblems), "row i names problem i");

// Our own reasons for a failed write, in the order of files::WriteProblem;
// the system's reason has no text of ours.
constexpr auto kWriteProblems = std::to_array<std::pair<files::WriteProblem, TextId>>({
    {files::WriteProblem::System, TextId::None},
    {files::WriteProblem::Folder, TextId::WriteFolder},
    {files::WriteProblem::NotAFile, TextId::WriteNotAFile},
    {files::WriteProblem::ReadOnly, TextId::WriteReadOnly},
});
static_assert(kWriteProblems.size() == static_cast<std::size_t>(files::WriteProblem::Count),
              "one reason per write problem");
static_assert(worksheet::InEnumOrder(kWriteProblems), "row i names write problem i");

// The system's reasons that have words of ours, by errno value.
constexpr auto kReasons = std::to_array<std::pair<int, TextId>>({
    {ENOSPC, TextId::ReasonNoSpace},
    {EDQUOT, TextId::ReasonQuota},
    {EFBIG, TextId::ReasonFileTooLarge},
    {EACCES, TextId::ReasonPermission},
    {EPERM, TextId::ReasonPermission},
    {EROFS, TextId::ReasonReadOnlyDisk},
    {ENOENT, TextId::ReasonNoSuchFile},
    {ELOOP, TextId::ReasonLinkLoop},
    {ENOTDIR, TextId::ReasonNotAFolder},
    {ENAMETOOLONG, TextId::ReasonNameTooLong},
    {EIO, TextId::ReasonInputOutput},
});

}  // namespace

std::string SystemReasonText(int code, std::string_view reason, Language language) {
    for (const auto& [known, text] : kReasons) {
        if (known == code) return std::string(Text(text, language));
    }
    return std::string(reason);
}

std::string DesignProblemText(const design::Error& error, std::string_view file,
                              Language language) {
    const std::string detail = error.problem == design::Problem::Unreadable
                                   ? SystemReasonText(error.code, error.detail, language)
                                   : error.detail;
    const std::string problem =
        Fill(Text(kProblems[static_cast<std::size_t>(error.problem)].second, language),
             {detail, std::to_string(design::kFormat), std::to_string(worksheet::kMaxInputLength)});
    return Fill(Text(TextId::DesignFileProblem, language), {file, problem});
}

std::string WriteProblemText(const files::WriteError& error, Language language) {
    if (error.problem == files::WriteProblem::System) {
        return SystemReasonText(error.code, error.reason, language);
    }
    return std::string(
        Text(kWriteProblems[static_cast<std::size_t>(error.problem)].second, language));
}

std::string DesignNotSavedText(std::string_view file, const files::WriteError& error,
                               Language language) {
    return Fill(
        Text(TextId::DesignFileProblem, language),
        {file, Fill(Text(TextId::DesignNotSaved, language), {WriteProblemText(error, language)})});
}

std::string KeptCells(const worksheet::Workbook& book) {
    std::string cells;
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (worksheet::Cell cell : worksheet::kComputedCells) {
            if (!book[tab].Kept(cell) || !ShownOn(cell, tab)) continue;
            if (!cells.empty()) cells += ", ";
            cells.append(worksheet::TabName(tab)).append(".").append(worksheet::CellName(cell));
        }
    }
    return cells;
}

std::string KeptFigures(const worksheet::Workbook& book, Language language) {
    std::string figures;
    for (worksheet::Tab tab : worksheet::kTabs) {
        for (worksheet::Cell cell : worksheet::kComputedCells) {
            if (!book[tab].Kept(cell) || !ShownOn(cell, tab)) continue;
            if (!figures.empty()) figures += ", ";
            figures.append(SymbolText(cell, language))
                .append(" (")
                .append(Text(tab == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown, language))
                .append(")");
        }
    }
    return figures;
}

}  // namespace texts
