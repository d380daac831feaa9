#pragma once

#include "engine/Clipping.h"
#include "engine/Label.h"

/// What a ClipText does with a text that is too wide.
enum class emClipType { Scroll, Cut };

/// One line of text in a box. A text that is too wide is cut with a suffix, or runs through the box as a marquee.
class ClipText : public engine::ClipRect {
public:
    ClipText(engine::Size clip, std::string text, int fontSize);
    static std::shared_ptr<ClipText> createClipText(engine::Size clip, std::string text, int fontSize);

    /// The whole text, however much of it is shown.
    const std::string& getString() const { return m_text; }
    void setString(std::string text);
    /// A cut text ends in the suffix three times.
    void setClipMode(emClipType mode, std::string suffix = ".");

    /// Anchors the box, and the text alike.
    void setAnchorPoint(engine::Vec2 anchor);
    /// Aligns the text inside the box.
    void setTextAnchorPoint(engine::Vec2 anchor);
    void setTextPosition(engine::Vec2 position) { m_label.setPosition(position); }
    void setTextColor(engine::Color color) { m_label.setColor(color); }
    /// Cutting goes on by the first font size.
    void setTextFontSize(float fontSize) { m_label.setFontSize(fontSize); }
    engine::Label& getClipText() const { return m_label; }

private:
    void fit();
    bool overflows() const { return m_label.size().width >= size().width; }
    engine::Vec2 home() const;
    engine::Vec2 entrance() const;
    void runMarquee(engine::Vec2 from);

    std::string m_text;
    int m_fontSize;
    emClipType m_mode = emClipType::Cut;
    std::string m_suffix = ".";
    engine::Label& m_label;
};
