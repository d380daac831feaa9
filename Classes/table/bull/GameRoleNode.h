#pragma once

#include "table/SeatNode.h"

namespace bull {

/// A seat of the tables for four and six: the common seat with the marks "banker" and "opencard".
class GameRoleNode : public table::SeatNode {
public:
    GameRoleNode(const table::SeatStyle& style, UIMessageInterface& notify, bool bubbleGrowsLeft);

    void switchToBanker(bool banker) { m_bankerMark.setVisible(banker); }
    void switchToOpenCard(bool opened) { m_openMark.setVisible(opened); }
    void placeOpenMark(engine::Vec2 position) { m_openMark.setPosition(position); }
    /// Takes the marks and the bubble off. An empty seat stays hidden.
    virtual void reSet(bool show);

private:
    engine::Node& m_bankerMark;
    engine::Node& m_openMark;
};

} // namespace bull
