/*
 * Draws a box as two layers, a fill colour and over it a nine-sliced picture, each kept at the
 * box's current size.
 */
#include "engine/ui/Panel.h"

#include "engine/Renderer.h"
#include "engine/ui/Part.h"

namespace engine::ui {

Panel::Panel(Size size)
{
    setAnchor(kAnchorBottomLeft);
    setSize(size);
}

ImageView& Panel::setBackground(const std::string& picture)
{
    m_background = make<ImageView>(picture);
    m_background->setSliced();
    if (size().empty())
        setSize(m_background->size());
    return *m_background;
}

void Panel::draw(Renderer& renderer, const Transform& transform, Color color)
{
    if (m_fill.a > 0)
        renderer.fillRect({{}, size()}, transform, m_fill * color);
    // Fitted at each draw, so the picture follows later size changes.
    if (m_background)
        spread(*m_background, *this).visit(renderer, transform, color);
}

} // namespace engine::ui
