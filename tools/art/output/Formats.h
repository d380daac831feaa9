#pragma once

#include "draw/Image.h"
#include "recipe/Model.h"

namespace art {

std::string encodePng(const Image& image);

/// The bytes of each of the output's `fileNames`.
std::vector<std::string> produce(const Output& output);

} // namespace art
