#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Text in the system font. Its size is that of the text, unless dimensions are set; `setColor` colours it.
class Label : public Node {
public:
    explicit Label(std::string text = {}, float fontSize = 24, Color color = kWhite);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float fontSize);
    void setBold(bool bold);
    /// A width wraps the text, and a height drops the lines that do not fit. 0 leaves that side to the text.
    void setDimensions(Size dimensions);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset = {2, -2});
    size_t lineCount() const { return m_lines.size(); }
    /// Where the lines are drawn in the label's own coordinates: the widest line's span as aligned, and the lines'
    /// height as aligned. Narrower than the size when a wide box holds a short text.
    Rect linesBox() const;

    /// The size of one line of text.
    static Size measure(const std::string& text, float fontSize, bool bold = false);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    struct Line {
        std::string text;
        float width = 0;
        SpriteFrame picture;
        /// What keeps its own colours, such as emoji, laid over the picture.
        SpriteFrame colours;
    };

    void layOut();

    std::string m_text;
    float m_fontSize;
    bool m_bold = false;
    Size m_dimensions;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    Color m_outlineColor = kTransparent;
    float m_outlineWidth = 0;
    Color m_shadowColor = kTransparent;
    Vec2 m_shadowOffset;
    std::vector<Line> m_lines;
    /// The font size in device pixels at which the lines' pictures were made.
    int m_rasterSize = 0;
};

/// Text from a strip of equal cells, which hold consecutive characters from `first` on, row by row. A character that
/// the strip lacks leaves a gap. It anchors at its bottom left corner.
class AtlasLabel : public Node {
public:
    AtlasLabel() = default;
    AtlasLabel(std::string text, const std::string& picture, Size cell, char first = '0');

    void setStrip(const std::string& picture, Size cell, char first = '0');
    const std::string& pictureName() const { return m_strip.name; }
    const std::string& text() const { return m_text; }
    void setText(std::string text);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    std::string m_text;
    SpriteFrame m_strip;
    Size m_cell;
    char m_first = '0';
};

} // namespace engine
