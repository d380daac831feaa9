#pragma once

#include "engine/Geometry.h"
#include "engine/Json.h"

#include <map>
#include <optional>

namespace engine::ui {

/// The description of one node of a layout: its own keys over those of its templates, read with the variables and the
/// parent's size that hold there. Only the layout loader uses it.
class LayoutSpec {
public:
    /// The root of a layout file; nothing, and a resource error, when the file is missing or broken.
    static std::optional<LayoutSpec> load(const std::string& name);

    /// The descriptions of the children, with repeats spelt out.
    std::vector<LayoutSpec> children(Size parentSize) const;

    Json operator[](std::string_view key) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    /// The node's own keys first, then its templates'.
    std::vector<std::string> keys() const;

    std::string text(const Json& value, std::string_view fallback = {}) const;
    float number(const Json& value, float fallback = 0) const;
    int integer(const Json& value, int fallback = 0) const;
    bool flag(const Json& value, bool fallback = false) const;
    /// Two lengths, which may be shares of the parent.
    Vec2 point(const Json& value) const;
    Size size(const Json& value) const;
    /// A number for both axes, or two.
    Vec2 factors(const Json& value) const;
    Color color(const Json& value) const;
    /// From "a.png", "a_{0,1}.png" or an array; always at least `count` names, of which the missing ones are empty.
    std::vector<std::string> pictures(const Json& value, size_t count) const;

    /// The value of "tag", counted up for a copy unless it is that copy's own.
    int tag() const;
    /// The value of "name" or of the type's key: that of the nearest layer where it is not empty.
    std::string name(std::string_view typeKey) const;
    Size parentSize() const { return m_parentSize; }
    /// Which copy of a repeated node this is, from 0.
    int copy() const { return m_copy; }
    /// Logs a resource error that names the file.
    void complain(const std::string& message) const;

private:
    void addLayer(const Json& layer);
    void addCopies(std::vector<LayoutSpec>& copies) const;
    void bindVariables();
    Json expanded(const Json& value) const;
    float length(const Json& value, float whole) const;

    std::string m_file;
    /// The first that has a key decides.
    std::vector<Json> m_layers;
    /// The "templates" objects in reach.
    std::vector<Json> m_templates;
    std::map<std::string, std::string> m_variables;
    /// The name that an entry of "each" gave.
    Json m_name;
    Size m_parentSize;
    int m_copy = 0;
    bool m_hasOwnTag = false;
    int m_depth = 0;
};

} // namespace engine::ui
