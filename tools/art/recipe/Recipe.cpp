/*
 * Reads a recipe statement by statement and collects outputs whose layers are resolved. Variables,
 * macros, the open sheet and the names in use belong to one reader and are shared with included
 * files, so a definition counts from its place onwards, even across files. Pictures between
 * `sheet` and `end` become frames of that sheet, and others become outputs of their own. A
 * BadValue from any step gets the place of its statement in `readStatements`, unless a deeper
 * `locate` has already given it a closer one.
 */
#include "recipe/Recipe.h"

#include "output/Files.h"
#include "recipe/Expansion.h"
#include "recipe/LayerResolver.h"

#include <cmath>
#include <optional>
#include <set>
#include <span>

namespace art {
namespace {

// Counts nested includes below the first file: the eighth still works and the ninth fails.
constexpr int kDeepestInclude = 8;
// Limits a single number in a size as well as the whole grid in pixels.
constexpr int kLargestSide = 8192;

/// The layers of a statement: its own words from `firstWord` on, then its indented lines, all split at the bars.
std::vector<Line> writtenLayers(std::span<const Line> statement, size_t firstWord)
{
    std::vector<Line> layers;
    for (const Line& line : statement) {
        layers.push_back({.where = line.where});
        // Only the first line skips its leading words; the indented ones are layers from their
        // first word on.
        for (size_t index = &line == &statement[0] ? firstWord : 0; index < line.words.size(); ++index) {
            if (line.words[index] == "|")
                layers.push_back({.where = line.where});
            else
                layers.back().words.push_back(line.words[index]);
        }
    }
    // Drops the empty layers left by a bar at either end of a line or by a heading that has only a
    // name and a size. Later code reads `words[0]` of each layer and relies on this.
    std::erase_if(layers, [](const Line& layer) { return layer.words.empty(); });
    return layers;
}

/// Reads WxH[*COLUMNS[xROWS][:CELLS]] into a picture whose cells have no layers yet.
Picture readSize(const std::string& size)
{
    // `64x48*10x2:15` splits at the colon, then at the star, then at each `x`: cells of 64 by 48,
    // 10 columns, 2 rows, and only the first 15 cells in use.
    Picture picture;
    const auto count = [&](const std::string& text) {
        // The character test keeps out signs and exponents, which `toNumber` would accept.
        // Fractions may come from arithmetic and are rounded, so 1.5 counts as 2.
        if (text.empty() || text.find_first_not_of("0123456789.") != text.npos || toNumber(text) < 1 ||
            toNumber(text) > kLargestSide)
            throw BadValue("'" + size + "' is not a size such as 64x48 or 64x48*10x2");
        return int(std::lround(toNumber(text)));
    };
    const Words limit = split(size, ':');
    const Words parts = split(limit[0], '*');
    const Words cell = split(parts[0], 'x');
    picture.cellWidth = count(cell[0]);
    // A missing height, or a third part, becomes an empty text, which `count` refuses.
    picture.cellHeight = count(cell.size() == 2 ? cell[1] : "");
    if (parts.size() > 1) {
        const Words grid = split(parts[1], 'x');
        picture.columns = count(grid[0]);
        picture.rows = grid.size() > 1 ? count(grid[1]) : 1;
    }
    // Each factor is at most 8192, so the products fit in an int.
    if (picture.cellWidth * picture.columns > kLargestSide || picture.cellHeight * picture.rows > kLargestSide)
        throw BadValue("the size '" + size + "' is too large");
    // A limit above the size of the grid has no effect.
    const int cells = std::min(picture.columns * picture.rows, limit.size() > 1 ? count(limit[1]) : INT32_MAX);
    // Cells fill the grid row by row. With 10 columns and 15 cells, index 12 is column 2, row 1,
    // time 0.8; the time starts at 0 and stays below 1.
    for (int index = 0; index < cells; ++index)
        picture.cells.push_back({index, index % picture.columns, index / picture.columns, double(index) / cells});
    return picture;
}

/// Reads the statements of one recipe and of the files that it includes.
class RecipeReader {
public:
    explicit RecipeReader(fs::path root) : m_root(std::move(root)) {}

    // Moves the outputs away at the end, so a reader serves for one recipe.
    std::vector<Output> read(const fs::path& file)
    {
        readStatements(file);
        if (m_sheet)
            throw RecipeError(m_sheet->where, "the sheet has no 'end'");
        return std::move(m_outputs);
    }

private:
    void readStatements(const fs::path& file)
    {
        // The spans passed to `readStatement` point into this vector, which must outlive them; an
        // included file has a vector of its own.
        const std::vector<Line> lines = readLines(readFile(file), file.string());
        // The last entry is the file being read: `include` searches beside it and takes the length
        // of the list as the depth.
        m_files.push_back(file);
        for (auto first = lines.begin(); first != lines.end();) {
            auto last = first + 1;
            // Deeper lines belong to the statement above them. A sheet is the exception: its
            // indented lines are statements of their own, the frames.
            while (first->words[0] != "sheet" && last != lines.end() && last->indent > first->indent)
                ++last;
            locate(first->where, [&] { readStatement({first, last}); });
            first = last;
        }
        m_files.pop_back();
    }

    void readStatement(std::span<const Line> statement)
    {
        const Line& line = statement[0];
        const std::string& keyword = line.words[0];
        // Comes before the check for indented lines because a macro's body is indented. Without a
        // body the layers are empty, and `defineMacro` refuses them.
        if (keyword == "macro")
            return m_resolver.defineMacro(line, writtenLayers(statement.subspan(1), 0));
        // Any first word that is not a keyword is the name of a picture.
        if (!std::set<std::string>{"set", "include", "sheet", "end", "sound"}.contains(keyword))
            return addPictures(statement);
        // Throws a RecipeError directly to point at the indented line; a BadValue would get the
        // place of the keyword.
        if (statement.size() > 1)
            throw RecipeError(statement[1].where, "nothing may be indented below '" + keyword + "'");
        if (keyword == "end")
            return endSheet();
        if (line.words.size() < 2)
            throw BadValue("'" + keyword + "' needs a name");
        if (keyword == "set")
            setVariables(line);
        else if (keyword == "include")
            include(resolve(line.words[1], m_variables));
        else if (keyword == "sheet")
            beginSheet(line);
        else
            addSounds(line);
    }

    void setVariables(const Line& line)
    {
        for (const std::string& word : std::span(line.words).subspan(1)) {
            const size_t equals = word.find('=');
            if (equals == word.npos)
                throw BadValue("'" + word + "' should be name=value");
            // The value is worked out now, so later changes to the variables it uses do not reach
            // it. A later word on the same line can already use this one.
            m_variables[word.substr(0, equals)] = substitute(word.substr(equals + 1), m_variables);
        }
    }

    void include(const std::string& name)
    {
        if (m_files.size() > kDeepestInclude)
            throw BadValue("'" + name + "' includes itself");
        // The folder of the including file comes first, so a file there hides one of the same name
        // below the root.
        for (const fs::path& folder : {m_files.back().parent_path(), m_root}) {
            if (fs::is_regular_file(folder / name))
                return readStatements(folder / name);
        }
        throw BadValue("cannot find '" + name + "'");
    }

    void beginSheet(const Line& line)
    {
        if (m_sheet)
            throw BadValue("the sheet '" + m_sheet->name + "' has no 'end'");
        m_sheet = Output{Output::Kind::Sheet, line.where, resolve(line.words[1], m_variables)};
        // Frame names must be unique within one sheet only; another sheet may use them again.
        m_frames.clear();
        if (!m_sheet->name.ends_with(".plist"))
            throw BadValue("a sheet's name ends in .plist");
    }

    void endSheet()
    {
        if (!m_sheet || m_sheet->pictures.empty())
            throw BadValue("'end' needs a sheet with frames before it");
        // The sheet's file names are claimed here, at its end, and not when it begins.
        add(std::move(*m_sheet));
        // A moved-from optional still holds a value, so without the reset the sheet would count as
        // open.
        m_sheet.reset();
    }

    void addSounds(const Line& line)
    {
        // Drops the keyword, so that the file name takes the first place, which `readValues`
        // skips.
        const Words cue(line.words.begin() + 1, line.words.end());
        for (const Member& member : family(line.words[1])) {
            const Values values = LayerResolver::readValues(cue, {"cue", "pitch", "volume"}, member.variables);
            add({Output::Kind::Sound, line.where, member.name, {}, {line.where, "", values}});
        }
    }

    void addPictures(std::span<const Line> statement)
    {
        const Line& line = statement[0];
        // The first two words of the statement are the name and the size.
        const std::vector<Line> layers = writtenLayers(statement, 2);
        if (line.words.size() < 2 || layers.empty())
            throw BadValue("a picture needs a name, a size and a style");
        // One pattern can stand for several pictures. The size and the layers are resolved for
        // each member with its own variables, so they may differ within a family.
        for (Member& member : family(line.words[0])) {
            Picture picture = readSize(resolve(line.words[1], member.variables));
            picture.name = member.name;
            fillCells(picture, layers, std::move(member.variables));
            if (m_sheet && !m_frames.insert(picture.name).second)
                throw BadValue("the frame '" + picture.name + "' is made twice");
            if (m_sheet)
                m_sheet->pictures.push_back(std::move(picture));
            else if (picture.name.ends_with(".png") || picture.name.ends_with(".PNG") || picture.name.ends_with(".jpg"))
                add({Output::Kind::Picture, line.where, member.name, {std::move(picture)}});
            else
                throw BadValue("'" + picture.name + "' ends in neither .png nor .jpg");
        }
    }

    // Takes the variables by value, because each cell overwrites some of them before its layers
    // are resolved.
    void fillCells(Picture& picture, const std::vector<Line>& layers, Values variables) const
    {
        // The size of one cell, not of the whole grid.
        variables["w"] = std::to_string(picture.cellWidth);
        variables["h"] = std::to_string(picture.cellHeight);
        for (Cell& cell : picture.cells) {
            // A single cell takes its time from the variable `t`, which must be present; in a grid
            // the position of the cell replaces it.
            if (picture.cells.size() == 1)
                cell.time = toNumber(variables.at("t"));
            // Layers see the time rounded to four decimals, such as 0.0667 for 1/15, while
            // `cell.time` keeps the exact value.
            variables["t"] = toText(cell.time);
            variables["c"] = std::to_string(cell.index);
            variables["col"] = std::to_string(cell.column);
            variables["row"] = std::to_string(cell.row);
            cell.layers = m_resolver.resolveLayers(layers, variables);
        }
    }

    std::vector<Member> family(const std::string& pattern) const
    {
        return expandName(substitute(pattern, m_variables), m_variables);
    }

    void add(Output output)
    {
        // A sheet claims two names, so the picture `ui.png` clashes with the sheet `ui.plist`.
        for (const std::string& name : fileNames(output)) {
            if (!m_names.insert(name).second)
                throw BadValue("'" + name + "' is made twice");
        }
        m_outputs.push_back(std::move(output));
    }

    fs::path m_root;
    std::vector<fs::path> m_files;
    Values m_variables;
    LayerResolver m_resolver;
    std::optional<Output> m_sheet;
    // The frames of the current sheet, kept apart from `m_names` because frames are not files of
    // their own.
    std::set<std::string> m_frames;
    std::set<std::string> m_names;
    std::vector<Output> m_outputs;
};

} // namespace

std::vector<Output> readRecipe(const fs::path& file, const fs::path& root)
{
    return RecipeReader(root).read(file);
}

} // namespace art
