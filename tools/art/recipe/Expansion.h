#pragma once

#include "recipe/Model.h"
#include "recipe/Syntax.h"

namespace art {

/// One name of a family, with the variables that tell its place in it.
struct Member {
    std::string name;
    Values variables;
};

/// Every combination of the brace groups in a name, the last group changing fastest.
std::vector<Member> expandName(const std::string& pattern, const Values& variables);

/// The final text of a word: variables and arithmetic filled in, one item picked from each list, quotes dropped.
std::string resolve(const std::string& word, const Values& variables);

/// Fills in variables and arithmetic, and leaves lists and quotes alone.
std::string substitute(std::string_view text, const Values& variables);

} // namespace art
