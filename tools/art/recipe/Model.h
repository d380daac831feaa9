#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

/// A fault that does not know its place yet; `locate` gives it one.
using BadValue = std::invalid_argument;

/// A fault in a recipe, worded as "file:line: what is wrong".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// Runs `work` and reports its bad values as faults of the line `where`.
template <class Work>
auto locate(const std::string& where, Work work)
{
    try {
        return work();
    } catch (const BadValue& fault) {
        throw RecipeError(where, fault.what());
    }
}

using Values = std::map<std::string, std::string>;

/// One style with its final values or, without a style, a group of layers.
struct Layer {
    std::string where;
    std::string style;
    Values values;
    std::vector<Layer> children;
};

/// One part of a picture's grid; a plain picture has a single cell.
struct Cell {
    int index = 0;
    int column = 0;
    int row = 0;
    double time = 0;
    std::vector<Layer> layers;
};

/// A picture file or a frame of a sheet.
struct Picture {
    std::string name;
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int rows = 1;
    std::vector<Cell> cells;
};

/// Something that a recipe asks for, with all names, lists, variables and macros resolved.
struct Output {
    enum class Kind { Picture, Sheet, Sound };

    Kind kind = Kind::Picture;
    std::string where;
    std::string name;
    std::vector<Picture> pictures;
    Layer sound;
};

/// The files of an output, relative to its recipe.
std::vector<std::string> fileNames(const Output& output);

/// Everything that decides the bytes of an output, as text.
std::string describe(const Output& output);

} // namespace art
