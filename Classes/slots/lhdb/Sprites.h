#pragma once

#include "engine/Sprite.h"

namespace lhdb_game {

/// Loads the sheet of the gems, their explosion and the bricks, and caches its animations.
void loadlightAnim();
engine::Action brickBreaking();

/// A sprite that drops with growing speed, a step a frame.
class FallingSprite : public engine::Sprite {
protected:
    using Sprite::Sprite;

    /// Returns whether the sprite has arrived at that height.
    bool fallTowards(float height);

private:
    float m_fallTime = 0;
};

/// One sparkling gem or drill. It falls into its cell, and removes itself when it has exploded or flown off.
class GameGem : public FallingSprite {
public:
    /// The row of the gems that wait above the board.
    static constexpr int kPreviewRow = 7;

    explicit GameGem(int type);

    /// Puts it at the top of that column.
    void setposx(int column);
    /// Lets it fall to that row.
    void setposy(int row);
    void boom();
    void beginAway();

private:
    struct Flight {
        engine::Vec2 start;
        /// The parabola is walked from this step through 0 and on.
        float firstStep = 0;
        float step = 0;
        float width = 0;
        float height = 0;
        bool vanishing = false;
    };

    void movetopos(float height);
    void GemAway();

    Flight m_flight;
};

/// The treasure room's ball.
class GameBall : public FallingSprite {
public:
    /// `onStop` is called at the end of every fall and bounce.
    explicit GameBall(std::function<void()> onStop);

    void BeginFall(float endHeight);
    /// One bounce from where it stands.
    void BeginMove(float endHeight, bool toLeft);

private:
    void fallmove(float endHeight);
    void updatemove(engine::Vec2 start, float endHeight, bool toLeft);

    std::function<void()> m_onStop;
    float m_moveTime = 0;
};

} // namespace lhdb_game
