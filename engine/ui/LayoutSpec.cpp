/*
 * Reads the description of one node out of a stack of JSON layers: the node's own keys, then those
 * of the templates it uses. load reads the root file, addLayer follows "use" to build the stack,
 * and bindVariables then fills in the variables that text puts in for "$name". children goes down
 * the tree: a child takes on its parent's templates, variables and depth, adds its own layers and
 * has addCopies spell out "repeat" and "each". Where a number or colour cannot be read, a
 * complaint is logged and reading goes on.
 */
#include "engine/ui/LayoutSpec.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ranges>

namespace engine::ui {
namespace {

// A template can lead back to itself in two ways: through "use" within one node, which the layer
// limit stops, and through a child that uses the template it stands in, which the depth limit
// stops.
constexpr int kMaxDepth = 24;
constexpr size_t kMaxLayers = 12;
constexpr int kMaxCopies = 1000;

const std::map<std::string, Color> kColors{
    {"white", kWhite},          {"black", kBlack},         {"grey", kGray},
    {"red", {255, 84, 72}},     {"green", {104, 226, 96}}, {"blue", {96, 180, 255}},
    {"yellow", {255, 238, 88}}, {"gold", {255, 214, 102}}, {"cream", {255, 243, 214}},
    {"brown", {104, 58, 28}},
};

std::string jsonName(const std::string& name)
{
    return std::filesystem::path(name).replace_extension(".json");
}

Json readLayout(const std::string& name)
{
    const std::string file = jsonName(name);
    const auto text = files().read(file);
    if (!text) {
        logResourceError("Missing layout " + file);
        files().didNotLoad(file, files().resolve(file));
        return {};
    }
    // Kept for text that parses but holds, say, an array, so that the log line below has a reason
    // then too.
    std::string error = "it is no object";
    const Json root = Json::parse(*text, &error);
    if (root.isObject())
        return root;
    logResourceError("Broken layout " + file + ": " + error);
    files().didNotLoad(file, files().resolve(file));
    return {};
}

// sscanf returns how many parts it read: "#ff8000" gives 3 and keeps the alpha that Color starts
// with, while "#ff80" gives 2 and yields nothing.
std::optional<Color> hexColor(const std::string& text)
{
    Color color;
    const int parts = std::sscanf(text.c_str(), "#%2hhx%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b, &color.a);
    return parts >= 3 ? std::optional(color) : std::nullopt;
}

} // namespace

std::optional<LayoutSpec> LayoutSpec::load(const std::string& name)
{
    const Json root = readLayout(name);
    if (!root)
        return std::nullopt;
    LayoutSpec spec;
    spec.m_file = jsonName(name);
    spec.m_parentSize = winSize();
    spec.addLayer(root);
    spec.bindVariables();
    return spec;
}

// Adds a layer and then, by recursion, the one it uses, so nearer layers come first. A name in
// "use" is sought among the templates in reach, where the earliest match wins, and is taken for a
// file only if none matches and it has a dot. The "vars" of these layers are not bound yet, so
// "use" cannot refer to them.
void LayoutSpec::addLayer(const Json& layer)
{
    m_layers.push_back(layer);
    if (layer.has("templates"))
        m_templates.push_back(layer["templates"]);
    if (!layer.has("use"))
        return;

    const std::string used = text(layer["use"]);
    const auto owner = std::ranges::find_if(m_templates, [&](const Json& templates) { return templates.has(used); });
    if (m_layers.size() >= kMaxLayers)
        complain("the template " + used + " uses itself");
    else if (owner != m_templates.end())
        addLayer((*owner)[used]);
    else if (used.find('.') != std::string::npos)
        addLayer(readLayout(used));
    else
        complain("no template " + used);
}

void LayoutSpec::bindVariables()
{
    // Goes from the farthest layer to the nearest, so a node's value overwrites its template's and
    // may itself refer to variables that the template set.
    for (const Json& layer : std::views::reverse(m_layers)) {
        for (const std::string& name : layer["vars"].keys()) {
            const Json value = layer["vars"][name];
            m_variables[name] = value.isBool() ? std::to_string(value.asBool()) : text(value);
        }
    }
}

std::vector<LayoutSpec> LayoutSpec::children(Size parentSize) const
{
    std::vector<LayoutSpec> children;
    for (const Json& layer : std::views::reverse(m_layers)) {
        for (const Json& entry : layer["children"]) {
            // One bad entry leaves the node without any children, not just without that one.
            if (!entry.isObject() || m_depth >= kMaxDepth) {
                complain(entry.isObject() ? "nested too deep" : "a child is no object");
                return {};
            }
            LayoutSpec child;
            child.m_file = m_file;
            child.m_templates = m_templates;
            child.m_variables = m_variables;
            child.m_parentSize = parentSize;
            child.m_depth = m_depth + 1;
            // addLayer looks up "use" with the templates and variables, so both must be in place
            // by now.
            child.addLayer(entry);
            child.addCopies(children);
        }
    }
    return children;
}

// Appends one copy for each entry of "each", else as many as "repeat" says, else a single one;
// beyond kMaxCopies they are cut off without a complaint. "i" is set before bindVariables runs, so
// a copy's "vars" can use "$i".
void LayoutSpec::addCopies(std::vector<LayoutSpec>& copies) const
{
    const Json each = (*this)["each"];
    const bool repeats = each || has("repeat");
    const int count = std::min(each ? static_cast<int>(each.size()) : integer((*this)["repeat"], 1), kMaxCopies);
    for (int copy = 0; copy < count; ++copy) {
        LayoutSpec& spec = copies.emplace_back(*this);
        spec.m_copy = copy;
        // With "from" 5, copy 2 reads "$i" as 7. The sum is made in 64 bits because a large "from"
        // could overflow an int.
        if (repeats)
            spec.m_variables["i"] = std::to_string(static_cast<int64_t>(integer((*this)["from"])) + copy);
        if (const Json entry = each[static_cast<size_t>(copy)]; entry.isObject()) {
            spec.m_hasOwnTag = entry.has("tag");
            // The entry and its templates go in front of the child's own layers, so the entry's
            // keys win.
            spec.m_layers.clear();
            spec.addLayer(entry);
            spec.m_layers.insert(spec.m_layers.end(), m_layers.begin(), m_layers.end());
        } else {
            spec.m_name = entry;
        }
        spec.bindVariables();
    }
}

Json LayoutSpec::operator[](std::string_view key) const
{
    const auto layer = std::ranges::find_if(m_layers, [key](const Json& each) { return each.has(key); });
    return layer != m_layers.end() ? (*layer)[key] : Json();
}

std::vector<std::string> LayoutSpec::keys() const
{
    std::vector<std::string> all;
    for (const Json& layer : m_layers)
        std::ranges::copy(layer.keys(), std::back_inserter(all));
    return all;
}

// A variable's name holds only letters and digits: with i = 3, "btn_$i_on.png" gives
// "btn_3_on.png", and "30" has to be written "${i}0". An unknown name stays as it is.
std::string LayoutSpec::text(const Json& value, std::string_view fallback) const
{
    std::string result = value.asString(fallback);
    for (size_t at = result.find('$'); at != std::string::npos; at = result.find('$', at)) {
        const bool braced = result[at + 1] == '{';
        const size_t start = at + (braced ? 2 : 1);
        size_t end = start;
        while (std::isalnum(static_cast<unsigned char>(result[end])))
            ++end;
        const auto variable = m_variables.find(result.substr(start, end - start));
        if (variable == m_variables.end()) {
            ++at;
            continue;
        }
        result.replace(at, end - at + (braced ? 1 : 0), variable->second);
        // The inserted value is not scanned again, so one that contains "$" cannot cause an
        // endless loop.
        at += variable->second.size();
    }
    return result;
}

// A string is parsed as JSON once its variables are in, so "$w" with w = 40 reads as the number
// 40.
Json LayoutSpec::expanded(const Json& value) const
{
    return value.isString() ? Json::parse(text(value)) : value;
}

float LayoutSpec::number(const Json& value, float fallback) const
{
    const Json read = expanded(value);
    if (value && !read.isNumber())
        complain("no number: " + text(value));
    return read.asFloat(fallback);
}

int LayoutSpec::integer(const Json& value, int fallback) const
{
    const Json read = expanded(value);
    if (value && !read.isNumber())
        complain("no number: " + text(value));
    return read.asInt(fallback);
}

bool LayoutSpec::flag(const Json& value, bool fallback) const
{
    return expanded(value).asBool(fallback);
}

// Takes a plain number, or a share with an optional offset: "50%-10" of a whole of 200 is 100 - 10
// = 90.
float LayoutSpec::length(const Json& value, float whole) const
{
    const std::string written = text(value);
    if (written.find('%') == std::string::npos)
        return number(value);
    float percent = 0;
    float offset = 0;
    if (std::sscanf(written.c_str(), "%f%%%f", &percent, &offset) < 1)
        complain("no length: " + written);
    return whole * percent / 100 + offset;
}

Vec2 LayoutSpec::point(const Json& value) const
{
    if (value && value.size() != 2)
        complain("a position or size needs two values");
    return {length(value[0], m_parentSize.width), length(value[1], m_parentSize.height)};
}

Size LayoutSpec::size(const Json& value) const
{
    const Vec2 sides = point(value);
    return {sides.x, sides.y};
}

Vec2 LayoutSpec::factors(const Json& value) const
{
    return value.isArray() ? point(value) : Vec2(number(value, 1), number(value, 1));
}

// Missing parts of an array count as 255, so [255, 84, 72] is opaque. Text is tried as a name,
// then as hex digits.
Color LayoutSpec::color(const Json& value) const
{
    if (value.isArray()) {
        const auto part = [&](size_t index) { return static_cast<uint8_t>(integer(value[index], 255)); };
        return {part(0), part(1), part(2), part(3)};
    }
    const std::string name = text(value);
    if (const auto named = kColors.find(name); named != kColors.end())
        return named->second;
    if (const auto written = hexColor(name))
        return *written;
    complain("no colour: " + name);
    return kWhite;
}

std::vector<std::string> LayoutSpec::pictures(const Json& value, size_t count) const
{
    std::vector<std::string> names;
    const std::string pattern = text(value);
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    if (value.isArray()) {
        for (const Json& name : value)
            names.push_back(text(name));
    } else if (close == std::string::npos) {
        names.push_back(pattern);
    } else {
        // Each turn takes the part up to the next comma or the closing brace: "a{,_on}.png" gives
        // "a.png" for the empty first part, then "a_on.png".
        for (size_t start = open + 1; start <= close;) {
            const size_t end = pattern.find_first_of(",}", start);
            names.push_back(pattern.substr(0, open) + pattern.substr(start, end - start) + pattern.substr(close + 1));
            start = end + 1;
        }
    }
    // Callers index the result up to `count` without a check, so short lists are filled with empty
    // names.
    names.resize(std::max(names.size(), count));
    return names;
}

// A shared tag of 10 becomes 12 for copy 2. A string is not counted up, since it can vary by
// itself through "$i".
int LayoutSpec::tag() const
{
    const Json tag = (*this)["tag"];
    return integer(tag) + (m_hasOwnTag || tag.isString() ? 0 : m_copy);
}

// An empty name does not end the search; the next layer is tried. Text under the type's key is the
// fallback for "name" and has its variables put in too.
std::string LayoutSpec::name(std::string_view typeKey) const
{
    if (m_name)
        return text(m_name);
    for (const Json& layer : m_layers) {
        if (std::string given = text(layer["name"], layer[typeKey].asString()); !given.empty())
            return given;
    }
    return {};
}

void LayoutSpec::complain(const std::string& message) const
{
    logResourceError("Layout " + m_file + ": " + message);
}

} // namespace engine::ui
