#pragma once

#include <string_view>

namespace art {

/// The value of the arithmetic inside a recipe's $(...).
double evaluate(std::string_view expression);

/// A number from 0 to 1 that looks random but depends on the seed alone.
double noise(double seed);

} // namespace art
