#pragma once

#include "table/SeatNode.h"
#include "table/landlord/BySeat.h"

namespace landlord {

/// A landlord player: the head picture until the landlord is known, and then the figure of a landlord or a farmer.
class GameRoleNode : public table::SeatNode {
public:
    GameRoleNode(const table::SeatStyle& style, UIMessageInterface& notify, Dir dir);

    /// Shows the user, grey while they are offline.
    void updateRoleState(const UserData& user);
    void switchToBanker(bool isLandlord);
    bool getGameRoleState() const { return m_figure.isVisible(); }
    /// Takes the figure away. The head picture comes back with the user's next status.
    void reSet(bool hide);

private:
    void showHead(bool show);

    const Dir m_dir;
    engine::Sprite& m_figure;
    engine::Node& m_namePlate;
    engine::Node& m_headFrame;
};

} // namespace landlord
