/*
 * Keeps the avatar, clock, tip and ready mark of the three seats in step with the users and the
 * landlord. The constructor creates the avatars and clocks under the root, but looks up the tips
 * and ready marks by name, so the layout must contain them. An avatar's place depends on its role
 * state, which is why switchToBanker and reSetUserInfo place it again after changing the role.
 */
#include "table/landlord/TableSeats.h"

#include "engine/ui/Layout.h"
#include "table/CardTableScene.h"

namespace landlord {
namespace {

namespace ui = engine::ui;

constexpr int kClockZ = 3;
constexpr int kSeatZ = 4;

} // namespace

TableSeats::TableSeats(engine::Node& root, const SeatsStyle& style, UIMessageInterface& notify) : m_style(style)
{
    for (const Dir dir : kDirs) {
        const std::string number = std::to_string(static_cast<int>(dir));
        m_seats[dir] = {
            .role = &root.addAt<GameRoleNode>({.z = kSeatZ, .name = "seat" + number}, style.seat, notify, dir),
            .clock = &root.addAt<table::GameClockNode>(
                {.position = onScreen(style.clockPlaces[dir]), .z = kClockZ, .name = "clock" + number}, style.clock),
            .tip = &ui::get<engine::Sprite>(root, "userstate_control/state_sp" + number),
            .readyMark = &ui::get(root, "pregame_control/ready" + number)};
        clock(dir).setScale(style.clockScale);
        place(dir);
    }
    clock(Dir::Own).setWarns(style.ownClockWarns);
}

void TableSeats::updateUserStatus(const UserData& user)
{
    const Dir seated = table::sitsAtOwnTable(user) ? dirOf(user.chair) : Dir::None;
    for (const Dir dir : kDirs) {
        // Matches a seat the user has left, be it for another seat or another table. With no seat
        // here, seated is None and excludes no direction.
        if (dir == seated || m_seats[dir].role->userId() != user.userId)
            continue;
        m_seats[dir].role->clearUser();
        m_seats[dir].readyMark->setVisible(false);
        clock(dir).stopCountDown();
    }
    if (seated == Dir::None)
        return;

    m_seats[seated].role->updateRoleState(user);
    m_seats[seated].readyMark->setVisible(user.status == UserStatus::Ready);
    // Ready ends the wait and Sitting starts it for the others. The own ready clock is left to the
    // table layer, and other statuses touch no clock.
    if (user.status == UserStatus::Ready)
        clock(seated).stopCountDown();
    else if (user.status == UserStatus::Sitting && seated != Dir::Own)
        clock(seated).startCountDown(m_style.readySeconds);
}

void TableSeats::switchToBanker(Dir banker)
{
    for (const Dir dir : kDirs) {
        m_seats[dir].role->switchToBanker(dir == banker);
        place(dir);
    }
}

void TableSeats::reSetUserInfo(bool hide)
{
    for (const Dir dir : kDirs) {
        m_seats[dir].role->reSet(hide);
        place(dir);
    }
}

void TableSeats::awaitOthers()
{
    for (const Dir dir : {Dir::Next, Dir::Previous})
        if (m_seats[dir].role->userId() != 0)
            clock(dir).startCountDown(m_style.readySeconds);
}

void TableSeats::stopClocks()
{
    for (const Seat& seat : m_seats)
        seat.clock->stopCountDown();
}

void TableSeats::showTip(Dir dir, const std::string& picture)
{
    // An action still running from an earlier tip would otherwise carry on with the new picture.
    tip(dir).stopAllActions();
    tip(dir).setPicture(picture);
}

void TableSeats::clearAddScoreState()
{
    stopClocks();
    for (const Dir dir : kDirs)
        clearTip(dir);
}

void TableSeats::place(Dir dir)
{
    GameRoleNode& role = *m_seats[dir].role;
    role.setPosition(onScreen((role.getGameRoleState() ? m_style.placesWithLandlord : m_style.places)[dir]));
}

} // namespace landlord
