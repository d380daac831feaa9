#pragma once

#include <optional>

#include "engine/Image.h"
#include "engine/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space: the given region, or else its own box.
class ClipRect : public Node {
public:
    ClipRect() = default;
    explicit ClipRect(const Rect& region) : m_region(region) {}

    Rect region() const { return m_region.value_or(Rect({}, size())); }
    void setRegion(const Rect& region) { m_region = region; }
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

protected:
    void drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor) override;
    bool showsChildrenAt(Vec2 local) const override { return !m_clipping || region().contains(local); }

private:
    std::optional<Rect> m_region;
    bool m_clipping = true;
};

/// Shows its children only where the stencil, a node placed in its space but never drawn, is opaque.
class ClipStencil : public Node {
public:
    explicit ClipStencil(std::shared_ptr<Node> stencil) : m_stencil(std::move(stencil)) {}

    Node& stencil() const { return *m_stencil; }

protected:
    void drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor) override;

private:
    std::shared_ptr<Node> m_stencil;
};

/// Draws a node, at its position, into a transparent picture of that size and reads the pixels back.
Image renderToImage(Node& node, Size size);

} // namespace engine
