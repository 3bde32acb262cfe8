#pragma once

#include "design/design_file.h"
#include "texts/language.h"

#include <string>

namespace texts {

// One sentence naming the file and what is wrong with it.
std::string DesignProblemText(const design::Error& error, std::string_view file, Language language);

// One sentence naming the file that could not be saved and the system's reason.
std::string DesignNotSavedText(std::string_view file, std::string_view reason, Language language);

}  // namespace texts
