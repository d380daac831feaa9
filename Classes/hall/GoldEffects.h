#pragma once

#include "engine/Sprite.h"

namespace hall {

/// A coin that falls straight down, and stops below the screen. Its owner removes it.
class GoldDrop : public engine::Sprite {
public:
    /// Null when the frame cache has no such frame.
    static std::shared_ptr<GoldDrop> create(const std::string& frameName);
    using Sprite::Sprite;

    /// Starts the fall, somewhere between `start` and its mirror image about the middle of the screen.
    void setBeginVec(engine::Vec2 start);
};

/// A spinning coin that jumps along a parabola, then shrinks, fades and removes itself.
class GameGoldMove : public engine::Sprite {
public:
    /// Null when the frame cache has no such frame.
    static std::shared_ptr<GameGoldMove> create(const std::string& frameName);
    using Sprite::Sprite;

    /// Starts the jump, somewhere around `start`.
    void initData(engine::Vec2 start);

private:
    void advance();

    engine::Vec2 m_start;
    /// The step runs from this value to its negative.
    float m_firstStep = 0;
    float m_step = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_finished = false;
};

} // namespace hall
