#pragma once

#include "draw/Image.h"
#include "recipe/Model.h"

namespace art {

/// The pictures and sheet frames whose names contain `filter`, side by side with their names. Large ones are shrunk.
Image contactSheet(const std::vector<Output>& outputs, const std::string& filter);

} // namespace art
