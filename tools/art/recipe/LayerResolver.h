#pragma once

#include "recipe/Model.h"
#include "recipe/Syntax.h"

namespace art {

/// Turns layers as they are written into final ones: knows the macros, and checks styles and parameter names.
class LayerResolver {
public:
    /// `heading` is "macro NAME PARAMETER[=DEFAULT]..."; each line of `body` is one layer.
    void defineMacro(const Line& heading, std::vector<Line> body);

    std::vector<Layer> resolveLayers(const std::vector<Line>& written, const Values& variables, int depth = 0) const;

    /// The values of the words after a style's name. Bare words go to `parameters` in order.
    static Values readValues(const Words& words, const Words& parameters, const Values& variables);

private:
    struct Macro {
        Words parameters;
        Values defaults;
        std::vector<Line> body;
    };

    void append(std::vector<Layer>& layers, const Line& line, const Values& variables, int depth) const;
    Layer callMacro(const Macro& macro, const Line& line, const Values& variables, int depth) const;

    std::map<std::string, Macro> m_macros;
};

} // namespace art
