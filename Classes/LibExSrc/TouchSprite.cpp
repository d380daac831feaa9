/*
 * Turns a touch that begins on the sprite and ends within its bounds into a tap for the delegate,
 * which is asked at the start whether the sprite may be tapped.
 */
#include "LibExSrc/TouchSprite.h"

using namespace engine;

TouchSprite::TouchSprite(const std::string& frameName) : Sprite(frameName)
{
    const auto began = [this](const Touch& touch) {
        return (!m_delegate || m_delegate->isTouchable(*this)) && hitTest(touch.location);
    };
    const auto ended = [this](const Touch& touch) {
        if (m_delegate && Rect({}, boundingBox().size()).contains(convertFromWorld(touch.location)))
            m_delegate->onTouchSpriteEnd(*this);
    };
    setTouchListener({.began = began, .ended = ended, .swallows = false});
}

std::shared_ptr<TouchSprite> TouchSprite::createWith(const std::string& frameName)
{
    return make<TouchSprite>(frameName);
}
