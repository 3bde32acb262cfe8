#pragma once

#include "design/design_file.h"
#include "files/safe_file.h"
#include "texts/language.h"
#include "worksheet/workbook.h"

#include <string>

namespace texts {

// One sentence naming the file and what is wrong with it.
std::string DesignProblemText(const design::Error& error, std::string_view file, Language language);

// The system's reason for a failed read or write (errno code) in the user's
// language where we have words for it, else as the system gave it.
std::string SystemReasonText(int code, std::string_view reason, Language language);

// Why a file cannot be written: the system's reason, or ours ("it is a folder").
std::string WriteProblemText(const files::WriteError& error, Language language);

// One sentence naming the file that could not be saved and why.
std::string DesignNotSavedText(std::string_view file, const files::WriteError& error,
                               Language language);

// The figures of a workbook kept from earlier values, as "up.C16, down.H26";
// empty when every figure was computed.
std::string KeptCells(const worksheet::Workbook& book);

// The same figures as the window names them: "L max (Up), H max (Down)".
std::string KeptFigures(const worksheet::Workbook& book, Language language);

}  // namespace texts
