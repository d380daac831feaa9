#include "tests/lobby/LobbyJourney.h"

#include "engine/Files.h"
#include "tests/support/Look.h"

namespace {

enum class AfterLogon { ListsTables, SitsAtSharedTable, RandomSeat, RandomAndAnySeat };
enum class QuickEnter { None, RandomSeat, AnySeat };

// A row names a field with a default only where its game departs from it. Designated initializers
// have to keep the order of these fields.
struct Game {
    int kind;
    AfterLogon afterLogon;
    QuickEnter quickEnter = QuickEnter::None;
    uint32_t version = 0x06070001;
    uint8_t deviceType = 64;
    bool queriesLevel = true;
    /// Online requests within 21 seconds of opening the lobby.
    size_t polls = 0;
    /// The first request goes out while the lobby is built.
    bool pollsAtOnce = false;
    std::span<const support::LookAllowance> tableLook = {};
};

constexpr uint32_t kOlder = 0x06060003;
using enum AfterLogon;

const Game kGames[] = {
    {.kind = 200,
     .afterLogon = ListsTables,
     .quickEnter = QuickEnter::RandomSeat,
     .deviceType = 25,
     .polls = 2,
     .pollsAtOnce = true},
    {.kind = 26, .afterLogon = ListsTables, .quickEnter = QuickEnter::RandomSeat, .deviceType = 25},
    {.kind = 27,
     .afterLogon = ListsTables,
     .quickEnter = QuickEnter::RandomSeat,
     .deviceType = 25,
     .polls = 2,
     .pollsAtOnce = true},
    {.kind = 36, .afterLogon = ListsTables, .quickEnter = QuickEnter::RandomSeat, .deviceType = 25},
    {.kind = 50,
     .afterLogon = ListsTables,
     .quickEnter = QuickEnter::RandomSeat,
     .version = kOlder,
     .polls = 2,
     .pollsAtOnce = true,
     .tableLook = kTwoSeatDesks},
    {.kind = 6, .afterLogon = ListsTables, .quickEnter = QuickEnter::AnySeat},
    {.kind = 801, .afterLogon = ListsTables, .quickEnter = QuickEnter::AnySeat},
    {.kind = 2010, .afterLogon = ListsTables, .quickEnter = QuickEnter::AnySeat, .polls = 5, .pollsAtOnce = true},
    {.kind = 922,
     .afterLogon = ListsTables,
     .quickEnter = QuickEnter::AnySeat,
     .version = kOlder,
     .polls = 5,
     .pollsAtOnce = true},
    {.kind = 2015,
     .afterLogon = ListsTables,
     .quickEnter = QuickEnter::AnySeat,
     .version = kOlder,
     .polls = 5,
     .pollsAtOnce = true},
    {.kind = 104, .afterLogon = SitsAtSharedTable, .queriesLevel = false, .polls = 2, .pollsAtOnce = true},
    {.kind = 602, .afterLogon = SitsAtSharedTable, .queriesLevel = false},
    {.kind = 11, .afterLogon = RandomSeat, .queriesLevel = false},
    {.kind = 127, .afterLogon = RandomSeat, .polls = 1},
    {.kind = 601, .afterLogon = RandomSeat, .polls = 1},
    {.kind = 802, .afterLogon = RandomAndAnySeat, .queriesLevel = false},
    {.kind = 901, .afterLogon = RandomSeat, .version = kOlder, .queriesLevel = false},
    {.kind = 902, .afterLogon = RandomSeat},
};

class EveryGame : public LobbyJourney, public testing::WithParamInterface<Game> {
protected:
    /// Gives a table list something to show.
    void seatRobots()
    {
        // Table 0 has one robot, table 1 is full and playing, table 2 is locked with one seated
        // robot, so the list has open, busy and locked tables to show together.
        standin::Room& room = servers.room(GetParam().kind);
        room.table(0).seatRobot(1);
        room.table(1).fillWithRobots(room.info().chairs);
        room.table(1).startRound();
        room.table(2).seatRobot(0, standin::Status::Seated);
        room.table(2).lock("1234");
    }

    void expectSeatRequests(size_t random, const std::vector<Bytes>& sitDowns)
    {
        // A random-seat request has no body, so the expected list is that many empty records.
        EXPECT_EQ(sent(Line::Room, 3, 10), std::vector<Bytes>(random));
        EXPECT_EQ(sent(Line::Room, 3, 3), sitDowns);
    }

    void quickEnterAndLeaveTheList(const Game& game)
    {
        EXPECT_THAT(sent(Line::Room, 3, 9), ElementsAre(pageRequest(0)));
        EXPECT_TRUE(screen.waitForText("清风"));
        lookAt("tables_" + std::to_string(game.kind), game.tableLook);
        const engine::Node* title = screen.find("Image_3");
        const engine::Node* lock = screen.find("locktable_btn");
        ASSERT_TRUE(title && lock);
        const engine::Rect titleBox = title->worldBox();
        const engine::Rect lockBox = lock->worldBox();
        // The boxes are apart if any one of the four holds: title left of, right of, below or
        // above the lock button.
        EXPECT_TRUE(titleBox.maxX() < lockBox.x || lockBox.maxX() < titleBox.x || lockBox.y > titleBox.maxY() ||
                    titleBox.y > lockBox.maxY())
            << "the title runs into the lock button";
        const engine::Rect view = engine::director().visibleRect();
        EXPECT_TRUE(titleBox.x >= view.x && titleBox.maxX() <= view.maxX()) << "the title is off the screen";
        expectSeatRequests(0, {});
        screen.tap("fastenter_btn");
        if (game.quickEnter == QuickEnter::RandomSeat)
            expectSeatRequests(1, {});
        else
            expectSeatRequests(0, {sitDownRequest(kAny, kAny)});

        refuseSeat();
        screen.tap("return_btn");
        EXPECT_TRUE(screen.waitFor("room_0"));
        EXPECT_FALSE(isInRoom());
        EXPECT_EQ(hall().bankRoute, BankRoute::Hall);
    }

    // The pop-up that covers the request has to be up before the refusal arrives; a pop-up with
    // the refusal's text is then dismissed.
    void refuseSeat()
    {
        EXPECT_TRUE(popUpText()) << "no pop-up covers the seat request";
        send(Line::Room, 3, 103, Bytes(4).appendText("没有空位"));
        dismiss("没有空位");
    }
};

TEST_P(EveryGame, LeadsFromItsTileToASeatRequestAndBackToThePlaza)
{
    const Game& game = GetParam();
    ignoreSeatRequests();
    if (game.afterLogon == ListsTables)
        seatRobots();
    start();
    logIn();
    // Search paths are noted before the lobby opens, so that paths added for the game can be told
    // apart at the end.
    const std::vector<std::string> hallPaths = engine::files().searchPaths();
    servers.clearReceived();
    // The server list said 128 + 30.
    if (game.pollsAtOnce)
        servers.roomInfo(game.kind).online = 1;

    openLobby(game.kind);
    lookAt("rooms_" + std::to_string(game.kind));
    // The shown number is the online count plus 30. A lobby that polls at once has already fetched
    // the 1 set above and shows 31; the others still show 128 + 30 = 158.
    EXPECT_THAT(screen.textOf("room_0"), HasSubstr(game.pollsAtOnce ? "31" : "158"));
    screen.advance(21);
    // Each text is 33 characters of two bytes, so the fields run from 4 to 70 and from 70 to 136.
    const Bytes levelQuery = Bytes(136).u32(0, 1001).text(4, 33, hall().password).text(70, 33, hall().machineId);
    // The flag serves as the count: one query if queriesLevel is set, otherwise none.
    EXPECT_EQ(sent(Line::Login, 3, 300), std::vector<Bytes>(game.queriesLevel, levelQuery));
    EXPECT_THAT(sent(Line::Login, 101, 300), SizeIs(game.polls));

    tapRoom(standin::kOpenRoom);
    screen.finishTransition();
    Bytes logon = Bytes(213).u16(0, game.kind).u32(2, game.version).u8(6, game.deviceType).u16(7, 1).u16(9, 1);
    logon.u32(11, 1001).text(15, 33, servers.accounts().first().dynamicPassword).text(147, 33, hall().machineId);
    EXPECT_THAT(sent(Line::Room, 1, 2), ElementsAre(logon));

    switch (game.afterLogon) {
    case ListsTables:
        quickEnterAndLeaveTheList(game);
        break;
    case SitsAtSharedTable:
        expectSeatRequests(0, {sitDownRequest(0, 100, hall().password)});
        break;
    case RandomSeat:
        expectSeatRequests(1, {});
        break;
    case RandomAndAnySeat:
        expectSeatRequests(1, {sitDownRequest(kAny, kAny)});
        break;
    }
    // The list route has had its refusal inside quickEnterAndLeaveTheList, which also went back to
    // the rooms, so the tap below leads to the plaza in both cases.
    if (game.afterLogon != ListsTables)
        refuseSeat();

    screen.tap("return_btn");
    EXPECT_TRUE(screen.waitFor("game_kind_" + std::to_string(game.kind)));
    screen.finishTransition();
    EXPECT_EQ(hall().gameKind, kNoGameKind);
    for (const std::string& path : engine::files().searchPaths())
        EXPECT_TRUE(path == engine::files().writablePath() || std::ranges::count(hallPaths, path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Lobby, EveryGame, testing::ValuesIn(kGames), kByKind);

} // namespace
