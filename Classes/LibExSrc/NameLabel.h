#pragma once

#include "engine/Label.h"

/// A name in a box of the node's size, ending in ".." when it is wider. The first text is shown whole until the
/// node gets a size or another text.
class NameLabel : public engine::Node {
public:
    NameLabel(std::string text, float fontSize);
    static std::shared_ptr<NameLabel> create(std::string text, float fontSize);

    const std::string& text() const { return m_label.text(); }
    void setstring(std::string text);
    void setFontColor(engine::Color color);
    void setFont(float fontSize);

protected:
    void onSizeChanged() override;

private:
    void fit();

    engine::Label& m_label;
};
