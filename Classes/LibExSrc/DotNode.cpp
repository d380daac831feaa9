/*
 * Draws a row of dots of which one is marked as selected, by swapping sprite frames from the
 * shared cache. refreshDot has to add the dots before moveToDot can mark one.
 */
#include "LibExSrc/DotNode.h"

#include "engine/Caches.h"

using namespace engine;

DotNode::DotNode(std::string normalFrame, std::string selectedFrame)
    : m_normalFrame(std::move(normalFrame)), m_selectedFrame(std::move(selectedFrame))
{
}

// Takes both frames out of the shared cache, so they can't be found there once this node is gone.
DotNode::~DotNode()
{
    frames().remove(m_normalFrame);
    frames().remove(m_selectedFrame);
}

std::shared_ptr<DotNode> DotNode::createDotNode(std::string normalFrame, std::string selectedFrame)
{
    return make<DotNode>(std::move(normalFrame), std::move(selectedFrame));
}

void DotNode::refreshDot(int count)
{
    constexpr float kSpacing = 50;
    const SpriteFrame normal = frames().find(m_normalFrame);
    if (!normal)
        return;
    for (int index = 0; index < count; ++index)
        m_dots.push_back(&addAt<Sprite>({.position = {(index - count * 0.5) * kSpacing, 0}}, normal));
}

void DotNode::moveToDot(int index)
{
    const SpriteFrame normal = frames().find(m_normalFrame);
    const SpriteFrame selected = frames().find(m_selectedFrame);
    if (index < 0 || index >= std::ssize(m_dots) || !normal || !selected)
        return;
    // Resetting the old dot first keeps the mark when index is already the current one.
    m_dots[m_current]->setFrame(normal);
    m_dots[index]->setFrame(selected);
    m_current = index;
}
