#pragma once

#include "ShuiHuZhuan/GameSrc/GameLogic.h"
#include "engine/Clipping.h"
#include "engine/Sprite.h"

namespace shz_game {

/// One reel cell for one spin: a strip scrolls through it, and then it lands on its symbol.
class GameItem : public engine::ClipRect {
public:
    enum class State { Normal, Selected, Grey };

    /// Puts a new cell in place of the holder's old one.
    static GameItem& Created(engine::Node& holder, Symbol symbol);
    explicit GameItem(Symbol symbol);

    /// Scrolls, and lands after the time of the cell that comes at that position in the order of landing. The strip
    /// starts `lead` pixels along its run.
    void beginMove(int order, float lead = 0);
    /// How far along the strip a reel's cells start: each column its own part, and the rows of a column in line, so
    /// that a column reads as one strip.
    static float leadOf(int column, int rowFromBottom);
    /// Also ends the scrolling and the landing.
    void setState(State state);
    Symbol symbol() const { return m_itemType; }

private:
    void beginJump();
    void scrollOn();
    void stopAllItemAction();
    void showStill(int variant);

    const Symbol m_itemType;
    engine::Sprite& m_sprMove;
};

} // namespace shz_game
