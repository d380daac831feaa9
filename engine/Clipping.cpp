/*
 * Draws a node's children within a rectangle or through a stencil by handing the base class's
 * drawing to the renderer as a callback, and captures a node's drawing as an image.
 */
#include "engine/Clipping.h"

#include "engine/Renderer.h"

namespace engine {

void ClipRect::drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor)
{
    // The qualified name matters: a plain drawTree would call this override again without end.
    const auto content = [&] { Node::drawTree(renderer, transform, color, childColor); };
    if (m_clipping)
        renderer.clipped(region(), transform, content);
    else
        content();
}

void ClipStencil::drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor)
{
    const auto stencil = [&] { m_stencil->visit(renderer, transform, kWhite); };
    const auto content = [&] { Node::drawTree(renderer, transform, color, childColor); };
    renderer.masked(std::ref(stencil), std::ref(content));
}

Image renderToImage(Node& node, Size size)
{
    Renderer& device = renderer();
    return device.capture(size, kTransparent, [&] { node.visit(device, device.viewOf({{}, size}), kWhite); });
}

} // namespace engine
