/*
 * Attaches ready-made buttons and heads to a parent node, and tells taps from swipes.
 */
#include "lobby/Controls.h"

#include "core/HeaderRequest.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace lobby {

ui::Button& addButton(Node& parent, const char* name, const ButtonStyle& style, std::function<void()> action)
{
    auto& button = parent.addAt<ui::Button>({.position = style.position, .name = name}, style.pictures.normal,
                                            style.pictures.pressed);
    button.onClick(std::move(action));
    return button;
}

bool isTap(const Touch& touch)
{
    constexpr float kSlack = 20;
    const Vec2 moved = touch.location - touch.start;
    // Each axis is tested by itself: a move of (20, 20) still counts as a tap, though it is about
    // 28 long, and (21, 0) does not.
    return std::abs(moved.x) <= kSlack && std::abs(moved.y) <= kSlack;
}

Node& addHead(Node& parent, Vec2 position, const std::shared_ptr<HeaderRequest>& head, float size,
              const std::string& stencil)
{
    // An empty stencil name gives a plain node, so the head hangs under a holder either way.
    Node& holder = stencil.empty() ? parent.add() : parent.add<ClipStencil>(make<Sprite>(stencil));
    holder.setPosition(position);
    head->setHeadSize(size);
    holder.addChild(head);
    return holder;
}

} // namespace lobby
