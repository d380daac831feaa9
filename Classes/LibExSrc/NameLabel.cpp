/*
 * Keeps one label, indented from the left edge, and fits it to the node's width again whenever the
 * text, the font size or the node's size changes.
 */
#include "LibExSrc/NameLabel.h"

#include "core/LabelFit.h"

using namespace engine;

namespace {

constexpr float kIndent = 5;

} // namespace

NameLabel::NameLabel(std::string text, float fontSize)
    : m_label(addAt<Label>({.position = {kIndent, fontSize / 2}}, std::move(text), fontSize))
{
    m_label.setAnchor(kAnchorLeft);
}

std::shared_ptr<NameLabel> NameLabel::create(std::string text, float fontSize)
{
    return make<NameLabel>(std::move(text), fontSize);
}

void NameLabel::setstring(std::string text)
{
    m_label.setText(std::move(text));
    fit();
}

void NameLabel::setFontColor(Color color)
{
    for (const auto& label : children())
        label->setColor(color);
}

void NameLabel::setFont(float fontSize)
{
    m_label.setFontSize(fontSize);
    fit();
}

void NameLabel::onSizeChanged()
{
    // Replaces the middle that the constructor took from the font size, 12 for a size of 24.
    m_label.setPositionY(size().height / 2);
    fit();
}

void NameLabel::fit()
{
    if (size().width > 0)
        Labellengthaddpoint(m_label, size().width);
}
