// The table and desk lists show who sits at the tables before the player does.

#include "tests/lobby/LobbyJourney.h"
#include "tests/support/Look.h"

namespace {

class ListedRobots : public LobbyJourney, public testing::WithParamInterface<int> {};

TEST_P(ListedRobots, AreShownAtTheirTables)
{
    standin::Room& room = servers.room(GetParam());
    // The robots sit down before the lobby opens, so the list has to show players it did not see
    // arrive.
    room.seatIdleRobots();
    ignoreSeatRequests();
    openLobby(GetParam());
    enterRoom(standin::kOpenRoom);
    screen.finishTransition();
    screen.advance(1.1);
    settle();

    for (const int table : {1, 2}) {
        const auto robots = room.table(table).players();
        // With no robots the loop below would pass without checking anything.
        ASSERT_FALSE(robots.empty());
        for (const standin::Player* robot : robots)
            EXPECT_THAT(deskText(table), HasSubstr(robot->account.nick)) << "table " << table;
    }
    // The two-seat kind has its own look allowances; the other kinds must do without.
    lookAt("robots_" + std::to_string(GetParam()),
           GetParam() == kTwoSeatKind ? std::span(kTwoSeatDesks) : std::span<const support::LookAllowance>());
}

INSTANTIATE_TEST_SUITE_P(Lobby, ListedRobots, testing::Values(200, 26, 27, 36, 50, 6, 801, 2010, 922, 2015), kByKind);

} // namespace
