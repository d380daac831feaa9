#pragma once

#include "engine/Label.h"

namespace table {

/// The most lines that a chat bubble shows.
inline constexpr size_t kBubbleLines = 2;

/// Shows a chat line in a label that wraps it: a line that needs more than `mostLines` is cut and ends in "...", as
/// names do, so that no bubble outgrows its place at the table.
void setBubbleText(engine::Label& label, const std::string& text, size_t mostLines = kBubbleLines);

} // namespace table
