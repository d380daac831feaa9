#pragma once

#include "engine/Sprite.h"

class TouchSprite;

/// Decides whether a TouchSprite may be tapped, and hears of its taps.
class TouchSpriteDelegate {
public:
    virtual ~TouchSpriteDelegate() = default;
    virtual bool isTouchable(TouchSprite& sprite) = 0;
    virtual void onTouchSpriteEnd(TouchSprite& sprite) = 0;
};

/// A sprite that reports taps to a delegate, which it does not own, and lets the touches through.
class TouchSprite : public engine::Sprite {
public:
    explicit TouchSprite(const std::string& frameName);
    static std::shared_ptr<TouchSprite> createWith(const std::string& frameName);

    TouchSpriteDelegate* getTouchDelegate() const { return m_delegate; }
    void setTouchDelegate(TouchSpriteDelegate* delegate) { m_delegate = delegate; }

private:
    TouchSpriteDelegate* m_delegate = nullptr;
};
