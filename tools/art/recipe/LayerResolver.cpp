/*
 * Expands the layer lines of a recipe into a tree of layers with resolved values. `resolveLayers`
 * repeats a line as asked and hands each round to `append`, which groups layers, calls a macro or
 * makes a style layer. A macro call goes back to `resolveLayers` with the macro's body, and
 * `depth` counts this nesting. A macro must be defined before a line that calls it is resolved.
 */
#include "recipe/LayerResolver.h"

#include "draw/Style.h"
#include "recipe/Expansion.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace art {
namespace {

// A call at depth 16 still runs and one at depth 17 fails, so a macro that calls itself without
// end gives a message instead of exhausting the stack.
constexpr int kDeepestMacro = 16;

const Words kCommonParameters =
    split("box at pad dx dy rotate scale flip alpha hue saturate bright tint blur shadow glow outline state blend if "
          "repeat anim amount t",
          ' ');

bool contains(const Words& words, const std::string& word)
{
    return std::ranges::find(words, word) != words.end();
}

/// The key of "key=value"; empty for a bare value.
std::string keyOf(const std::string& word)
{
    // `blur=3` gives `blur`. A word that starts with a quote or with `=` counts as bare.
    const size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    return end != word.npos && word[end] == '=' ? word.substr(0, end) : "";
}

// The first word with the key wins here, while in `readValues` the last one does.
std::optional<std::string> valueOf(const Line& line, const std::string& key, const Values& variables)
{
    for (const std::string& word : line.words) {
        if (keyOf(word) == key)
            return resolve(word.substr(key.size() + 1), variables);
    }
    return std::nullopt;
}

} // namespace

void LayerResolver::defineMacro(const Line& heading, std::vector<Line> body)
{
    if (heading.words.size() < 2 || body.empty())
        throw BadValue("a macro needs a name and indented layers");
    Macro macro{.body = std::move(body)};
    for (auto word = heading.words.begin() + 2; word != heading.words.end(); ++word) {
        const std::string key = keyOf(*word);
        macro.parameters.push_back(key.empty() ? *word : key);
        // The default is stored as written and resolved at each call, when the variables are
        // known.
        macro.defaults[macro.parameters.back()] = key.empty() ? "" : word->substr(key.size() + 1);
    }
    // `append` looks for macros before styles, so a macro with a style's name would hide the
    // style.
    if (findStyle(heading.words[1]))
        throw BadValue("'" + heading.words[1] + "' is the name of a style");
    m_macros[heading.words[1]] = std::move(macro);
}

Values LayerResolver::readValues(const Words& words, const Words& parameters, const Values& variables)
{
    Values values;
    // Counts bare words only and does not skip parameters given by key. With the parameters `cue
    // pitch volume`, the words `click 3 volume=0.5` after the name give cue=click, pitch=3 and
    // volume=0.5.
    size_t bare = 0;
    for (size_t index = 1; index < words.size(); ++index) {
        std::string key = keyOf(words[index]);
        const std::string value = resolve(words[index].substr(key.empty() ? 0 : key.size() + 1), variables);
        if (key.empty() && bare == parameters.size())
            throw BadValue("'" + words[index] + "' should be key=value");
        if (key.empty())
            key = parameters[bare++];
        if (!contains(parameters, key) && !contains(kCommonParameters, key)) {
            std::string known;
            for (const std::string& parameter : parameters)
                known += " " + parameter;
            throw BadValue("'" + words[0] + "' has no parameter '" + key + "'; its own are:" + known);
        }
        values[key] = value;
    }
    return values;
}

std::vector<Layer> LayerResolver::resolveLayers(const std::vector<Line>& written, const Values& variables,
                                                int depth) const
{
    std::vector<Layer> layers;
    for (const Line& line : written) {
        locate(line.where, [&] {
            const auto repeat = valueOf(line, "repeat", variables);
            if (!repeat)
                return append(layers, line, variables, depth);
            Values counted = variables;
            // The count was resolved before `k` is set for this line. A fraction rounds up: 2.5
            // gives the rounds 0, 1 and 2, while zero or less gives no layer.
            for (int round = 0; round < toNumber(*repeat); ++round) {
                counted["k"] = std::to_string(round);
                append(layers, line, counted, depth);
            }
        });
    }
    return layers;
}

void LayerResolver::append(std::vector<Layer>& layers, const Line& line, const Values& variables, int depth) const
{
    // Without an `if` the optional is empty and equals neither text, so the line is kept.
    if (const auto condition = valueOf(line, "if", variables); condition == "" || condition == "0")
        return;
    const std::string name = resolve(line.words[0], variables);
    if (name == "all") {
        // Takes over the layers collected so far in this list: `a | b | all | c` leaves a group of
        // a and b, followed by c.
        Layer group{line.where, "", readValues(line.words, {}, variables), std::exchange(layers, {})};
        layers.push_back(std::move(group));
    } else if (const auto macro = m_macros.find(name); macro != m_macros.end()) {
        layers.push_back(callMacro(macro->second, line, variables, depth));
    } else if (const Style* style = findStyle(name)) {
        layers.push_back({line.where, name, readValues(line.words, style->parameters, variables)});
    } else {
        throw BadValue("unknown style '" + name + "'");
    }
}

Layer LayerResolver::callMacro(const Macro& macro, const Line& line, const Values& variables, int depth) const
{
    if (depth > kDeepestMacro)
        throw BadValue("the macro '" + line.words[0] + "' never ends");
    Layer group{line.where, "", readValues(line.words, macro.parameters, variables)};
    // The body works on a copy: it sees the caller's variables, such as `k`, but its parameters do
    // not leak back.
    Values inner = variables;
    for (const std::string& parameter : macro.parameters) {
        // Taking the macro's own parameters out leaves only the common ones on the group.
        const auto given = group.values.extract(parameter);
        // Defaults are resolved in order of declaration, so a later one can use an earlier
        // parameter.
        inner[parameter] = given ? given.mapped() : resolve(macro.defaults.at(parameter), inner);
    }
    group.children = resolveLayers(macro.body, inner, depth + 1);
    return group;
}

} // namespace art
