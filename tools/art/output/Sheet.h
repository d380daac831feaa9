#pragma once

#include "draw/Image.h"
#include "recipe/Model.h"

namespace art {

/// Frames gathered on one texture, and the property list that says where each lies.
struct Sheet {
    Image texture;
    std::string description;
};

Sheet packSheet(const Output& output);

} // namespace art
