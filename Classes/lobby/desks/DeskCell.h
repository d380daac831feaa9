#pragma once

#include "core/Records.h"
#include "engine/Sprite.h"
#include "lobby/desks/DeskListTraits.h"

namespace lobby {

/// One desk of a desk list, with its seats and whoever is drawn on them. A chair that it does not have is ignored.
class DeskCell : public engine::Sprite {
public:
    DeskCell(const DeskStyle& style, TableId id, std::function<void(Chair)> seatTapped);

    /// Shows the lock and playing marks of the table's present status.
    void updateStatus();
    void userEnter(const UserData& user, Chair chair);
    void userLeave(Chair chair);
    void clearUser();

private:
    engine::Vec2 at(float x, float aboveMiddle = 0) const { return {x, size().height / 2 + aboveMiddle}; }
    float seatX(Chair chair) const { return m_style.firstSeat.x + m_style.seatPitch * chair; }
    void addNumber();

    const DeskStyle& m_style;
    TableId m_id;
    std::vector<engine::ui::Button*> m_seats;
    engine::Sprite* m_middle = nullptr;
};

} // namespace lobby
