#pragma once

#include "table/GameClockNode.h"
#include "table/landlord/GameRoleNode.h"

namespace landlord {

/// Places are shares of the screen.
struct SeatsStyle {
    table::SeatStyle seat;
    BySeat<engine::Vec2> places;
    BySeat<engine::Vec2> placesWithLandlord;
    table::ClockStyle clock;
    BySeat<engine::Vec2> clockPlaces;
    float clockScale;
    bool ownClockWarns;
    int readySeconds;
};

/// The three players as the table shows them: avatar, clock, ready mark and the tip with their last answer. The nodes
/// belong to the table's layout.
class TableSeats {
public:
    TableSeats(engine::Node& root, const SeatsStyle& style, UIMessageInterface& notify);

    GameRoleNode& operator[](Dir dir) const { return *m_seats[dir].role; }
    table::GameClockNode& clock(Dir dir) const { return *m_seats[dir].clock; }
    engine::Sprite& tip(Dir dir) const { return *m_seats[dir].tip; }

    /// Follows any user of the room: shows one who sits here, and clears the seat of one who no longer does.
    void updateUserStatus(const UserData& user);
    void switchToBanker(Dir banker);
    void reSetUserInfo(bool hide);

    /// Starts the clocks of the other players, who have to get ready.
    void awaitOthers();
    void stopClocks();

    void showTip(Dir dir, const std::string& picture);
    void clearTip(Dir dir) { showTip(dir, "blank.png"); }
    /// Clears every tip and stops every clock.
    void clearAddScoreState();

private:
    struct Seat {
        GameRoleNode* role;
        table::GameClockNode* clock;
        engine::Sprite* tip;
        engine::Node* readyMark;
    };

    void place(Dir dir);

    const SeatsStyle m_style;
    BySeat<Seat> m_seats{};
};

} // namespace landlord
