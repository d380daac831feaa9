/*
 * Routes pointer, wheel, text and back-key reports to listeners. A press asks the candidates from
 * targets() in order and keeps the claimants in m_claims; moves and the release then reach those
 * alone, through deliver(). Listeners are held weakly here, while the closure inside the returned
 * Token owns them, so live() is asked right before each call: an earlier callback may have removed
 * a later listener.
 */
#include "engine/Input.h"

#include "engine/Director.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

/// Visits the shown nodes in the reverse of their drawing order.
template <class Function>
void fromTopDown(Node& node, const Function& visit)
{
    if (!node.isVisible())
        return;
    const auto& children = node.children();
    // Needs the children sorted by z-order: with orders -1, 0 and 2 the visits run 2, 0, the node
    // itself, -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        fromTopDown(**child, visit);
    visit(node);
    for (; child != children.rend(); ++child)
        fromTopDown(**child, visit);
}

bool acceptsInput()
{
    return director().isAnimating() && director().runningScene() && !director().isChangingScene();
}

} // namespace

std::shared_ptr<const TouchListener> Input::Target::live() const
{
    // The flag tells a fixed listener, which has no node, from one whose node has been destroyed;
    // both have an empty node pointer.
    if (ofNode) {
        const auto owner = node.lock();
        if (!owner || !owner->isRunning())
            return nullptr;
    }
    return listener.lock();
}

Token Input::listenTouch(int priority, TouchListener listener)
{
    auto shared = std::make_shared<const TouchListener>(std::move(listener));
    // Dropping a token leaves an expired entry behind, which is swept at the next registration.
    std::erase_if(m_fixed, [](const auto& entry) { return entry.second.expired(); });
    // Inserting before the first greater priority keeps the list sorted, as targets() requires,
    // and equal priorities in order of registration.
    const auto later = std::ranges::find_if(m_fixed, [&](const auto& entry) { return entry.first > priority; });
    m_fixed.emplace(later, priority, shared);
    return Token([shared] {});
}

Token Input::captureText(TextListener listener)
{
    auto shared = std::make_shared<const TextListener>(std::move(listener));
    // The former listener falls silent even if its token still lives, and does not return when
    // this one goes.
    m_text = shared;
    return Token([shared] {});
}

bool Input::isCapturingText() const
{
    return !m_text.expired();
}

std::vector<Input::Target> Input::targets() const
{
    std::vector<Target> targets;
    if (!acceptsInput())
        return targets;
    auto fixed = m_fixed.begin();
    for (; fixed != m_fixed.end() && fixed->first < 0; ++fixed)
        targets.push_back({fixed->second});
    fromTopDown(*director().runningScene(), [&targets](Node& node) {
        if (node.touchListener())
            targets.push_back({node.touchListener(), node.weak_from_this(), true});
    });
    // Priority 0 is asked after the nodes, together with the positive ones.
    for (; fixed != m_fixed.end(); ++fixed)
        targets.push_back({fixed->second});
    return targets;
}

void Input::touchDown(Vec2 location)
{
    // A press without a release in between would otherwise leave the former claimants waiting for
    // an end.
    cancelTouch();
    m_touch = {location, location, location};
    for (const Target& target : targets()) {
        const auto listener = target.live();
        if (!listener || (listener->began && !listener->began(m_touch)))
            continue;
        m_claims.push_back(target);
        if (listener->swallows)
            break;
    }
}

void Input::touchMove(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    // Delivers from a copy, because a handler may call cancelTouch() and empty m_claims during the
    // loop.
    deliver(std::vector(m_claims), &TouchListener::moved);
}

void Input::touchUp(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    // The claims are taken out first, so a handler that cancels the touch finds nothing left to
    // cancel. A release during a transition arrives as a cancellation.
    deliver(std::exchange(m_claims, {}), acceptsInput() ? &TouchListener::ended : &TouchListener::cancelled);
}

void Input::cancelTouch()
{
    deliver(std::exchange(m_claims, {}), &TouchListener::cancelled);
}

void Input::deliver(const std::vector<Target>& claims, Phase phase) const
{
    for (const Target& claim : claims) {
        if (const auto listener = claim.live(); listener && (*listener).*phase)
            ((*listener).*phase)(m_touch);
    }
}

std::vector<Node*> Input::touchedNodes() const
{
    std::vector<Node*> nodes;
    for (const Target& claim : m_claims) {
        if (const auto node = claim.node.lock())
            nodes.push_back(node.get());
    }
    return nodes;
}

void Input::turnWheel(Vec2 location, float notches)
{
    for (const Target& target : targets()) {
        const auto listener = target.live();
        if (!listener)
            continue;
        // A swallowing listener without `began` takes every touch that reaches it, so it stops the
        // wheel too when it has no handler for it.
        const bool isShield = listener->swallows && !listener->began;
        if (listener->wheel ? listener->wheel(location, notches) : isShield)
            break;
    }
}

void Input::typeText(const std::string& utf8)
{
    // The locked pointer keeps the listener alive even if its callback drops the token.
    if (const auto listener = m_text.lock(); listener && listener->inserted)
        listener->inserted(utf8);
}

void Input::pressBackspace()
{
    if (const auto listener = m_text.lock(); listener && listener->erased)
        listener->erased();
}

void Input::pressEnter()
{
    if (const auto listener = m_text.lock(); listener && listener->submitted)
        listener->submitted();
}

void Input::pressBack()
{
    if (acceptsInput())
        backKey();
}

Input& input()
{
    return service<Input>();
}

} // namespace engine
