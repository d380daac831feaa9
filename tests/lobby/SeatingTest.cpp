/*
 * Checks how the lists of tables and desks follow what the room reports, and which requests the
 * player's taps and swipes send back. Changes made on the test room reach the client as messages,
 * and the tests then compare the heads, names, locks and pop-ups drawn on each desk. Seating runs
 * the same tests over seven games whose differences are held in List, while DeskList covers limits
 * and screens of single games. Seat requests go unanswered, so the player stays in the list and
 * the requests can be compared exactly.
 */
#include "tests/lobby/LobbyJourney.h"

#include "ShuiHuZhuan/GameSrc/Lobby.h"
#include "engine/ui/ListView.h"
#include "tests/support/Look.h"
#include "tests/support/TreeSnapshot.h"

namespace {

struct List {
    int kind;
    // This is also the step of the page requests: with 6 tables to a page, page 2 starts at table
    // 12.
    int tablesPerPage;
    bool readyMarks;
    /// A table's lock shows as soon as it is set.
    bool followsStatus;
    /// Its own-table lock says whether a password is set.
    bool isDeskList;
};

/// The table lists and the desk lists.
class Seating : public LobbyJourney, public testing::WithParamInterface<List> {
protected:
    Seating() { ignoreSeatRequests(); }

    standin::Room& room() { return servers.room(GetParam().kind); }

    void enter()
    {
        openLobby(GetParam().kind);
        enterRoom(standin::kOpenRoom);
    }

    void moveWithoutStanding(const standin::Player& player, int table, int chair)
    {
        // Only the client hears of this move; the test room's own record of the player is left as
        // it was. The client gets the new table and chair with no standing up in between, so it
        // has to clear the old seat by itself.
        send(Line::Room, 3, 102, Bytes(9).u32(0, player.account.userId).u16(4, table).u16(6, chair).u8(8, 2));
    }

    size_t desksWithNodes() const
    {
        return std::ranges::count_if(screen.all<engine::Node>(),
                                     [](const engine::Node* node) { return node->name().starts_with("desk_"); });
    }
};

TEST_P(Seating, FollowsUsersWhoSitMoveAndStandUp)
{
    enter();
    standin::Player& first = room().table(0).seatRobot(1);
    EXPECT_EQ(picturesOn(0, "im_head_man"), 1);
    // The flag is compared as a number, so a list with ready marks must show exactly one and a
    // list without them none.
    EXPECT_EQ(picturesOn(0, "ready"), GetParam().readyMarks);
    EXPECT_THAT(deskText(0), HasSubstr("清风"));
    if (const auto marks = spritesOn(0, "ready"); !marks.empty()) {
        // The mark's badge is drawn in the middle of its picture: it sits under the head it belongs to.
        const auto heads = spritesOn(0, "im_head");
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_NEAR(marks.front()->worldBox().center().x, heads.front()->worldBox().center().x, 3);
    }

    moveWithoutStanding(first, 0, 0);
    EXPECT_EQ(picturesOn(0, "im_head"), 1);
    EXPECT_EQ(picturesOn(0, "ready"), 0);
    moveWithoutStanding(first, 1, 1);
    EXPECT_EQ(picturesOn(0, "im_head"), 0);
    EXPECT_THAT(deskText(0), Not(HasSubstr("清风")));
    EXPECT_THAT(deskText(1), HasSubstr("清风"));

    // A newcomer is on the seat before the news of its last occupant's leaving.
    room().table(1).seatRobot(1);
    // The test room still has this player at table 0, which is why he stands up there although the
    // client shows him at table 1. The late news must not clear the newcomer from that chair.
    room().table(0).standUp(first);
    EXPECT_EQ(picturesOn(1, "im_head_woman"), 1);
    EXPECT_EQ(picturesOn(1, "im_head"), 1);
    EXPECT_THAT(deskText(1), HasSubstr("小桥流水"));

    tapSeat(0, 1);
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(sitDownRequest(0, 1)));
}

TEST_P(Seating, AsksForALockedTablesPasswordAndSetsTheOwn)
{
    room().table(1).lock("1234");
    enter();
    EXPECT_EQ(picturesOn(1, "lock"), 1);
    room().table(2).lock("x");
    EXPECT_EQ(picturesOn(2, "lock"), GetParam().followsStatus);

    constexpr char kLockIsSet[] = "你已设置了桌子密码";
    screen.tap("locktable_btn");
    lookAt("table_lock_" + std::to_string(GetParam().kind));
    EXPECT_FALSE(screen.showsText(kLockIsSet));
    EXPECT_EQ(screen.showsText("如要加锁"), GetParam().isDeskList);
    givePassword("my-own-secret");
    // The copy in memory is emptied first, so the password read back can only come from where it
    // was stored.
    hall().tablePassword.clear();
    hall().readTablepass();
    EXPECT_EQ(hall().tablePassword, "my-own-secret");
    EXPECT_EQ(servers.player().tablePassword, "my-own-secret");
    screen.tap("locktable_btn");
    EXPECT_EQ(screen.showsText(kLockIsSet), GetParam().isDeskList);
    givePassword("");
    EXPECT_EQ(servers.player().tablePassword, "");

    tapSeat(1, 0);
    screen.tap("close_btn");
    EXPECT_TRUE(isInRoom());
    tapSeat(1, 1);
    givePassword("1234");
    // There is a single request although two seats were tapped: closing the first prompt sent
    // nothing and kept the room.
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(sitDownRequest(1, 1, "1234")));
    EXPECT_THAT(popUpText().value_or(""), HasSubstr("正在进入游戏"));
}

TEST_P(Seating, PagesThroughAHugeRoomWithFewNodes)
{
    standin::RoomInfo& info = servers.roomInfo(GetParam().kind);
    info.tables = 512;
    // Tables are filled in order and the users stop at 2000. With three chairs that is 1536 users
    // and a full room; with four, 2048 seats are cut to 2000, which still fills every table on the
    // pages visited below.
    const int users = std::min(2000, 512 * info.chairs);
    for (int user = 0; user < users; ++user)
        room().table(user / info.chairs).seatRobot();
    enter();
    for (int table = 0; table < 512; ++table) {
        for (const standin::Player* player : room().table(table).players())
            room().announceUser(*player);
    }
    settle();
    // The one extra user is the player.
    EXPECT_EQ(std::ssize(hall().users), users + 1);

    const int perPage = GetParam().tablesPerPage;
    for (int page = 1; page <= 4; ++page) {
        turnPage();
        EXPECT_EQ(sent(Line::Room, 3, 9).back(), pageRequest(page * perPage));
        EXPECT_EQ(picturesOn(page * perPage, "im_head"), info.chairs);
        // Nodes may exist for three pages' worth of tables at the most, whatever the size of the
        // room: 18 of the 512 when a page holds 6.
        EXPECT_LE(desksWithNodes(), 3u * perPage);
    }
    for (int page = 3; page >= 0; --page)
        turnPage(-1);
    EXPECT_THAT(deskText(0), HasSubstr("清风"));
    // None of the eight swipes may count as a tap on a seat.
    EXPECT_THAT(sent(Line::Room, 3, 3), IsEmpty());
}

TEST_P(Seating, IgnoresSeatsAndTablesThatDoNotExist)
{
    enter();
    const standin::Player& idle = room().idleRobot();
    room().announceUser(idle);
    settle();
    // The picture of the scene is taken after the idle user's arrival has settled, so any later
    // difference comes from the bad records.
    const auto before = support::snapshotScene();
    for (const auto& [table, chair] : {std::pair(0, 9), {0, 200}, {0, 0xFFFF}, {600, 0}, {0xFFFE, 0}})
        moveWithoutStanding(idle, table, chair);
    send(Line::Room, 4, 101, Bytes(8).u16(0, 600).u8(2, 1));
    // Three bytes are too few for this record, whose whole form above has eight, so it must be
    // dropped even though table 0 exists.
    send(Line::Room, 4, 101, Bytes(3).u8(2, 1));
    EXPECT_EQ(support::snapshotScene(), before);
}

INSTANTIATE_TEST_SUITE_P(Lobby, Seating,
                         testing::Values(List{200, 6, true, true, false}, List{27, 6, true, true, false},
                                         List{36, 3, true, true, false}, List{6, 3, true, false, true},
                                         List{801, 3, false, false, true}, List{50, 6, false, true, true},
                                         List{2010, 3, false, true, true}),
                         kByKind);

class DeskList : public LobbyJourney {
protected:
    DeskList() { ignoreSeatRequests(); }

    /// Enters a room that claims these numbers of tables and chairs.
    void enterRoomOf(int kind, int tables, int chairs)
    {
        // This replaces the room's normal answer to the logon. The counts go out before the logon
        // ends, so they are known when the desks are built. They are captured by value because the
        // handler runs after this function's arguments are gone.
        servers.on(Line::Room, 1, 2, [=](standin::Connection& client, const Bytes&) {
            client.send(2, 101, Bytes(10).u16(0, tables).u16(2, chairs));
            client.send(1, 102);
        });
        openLobby(kind);
        enterRoom(standin::kOpenRoom);
    }
};

TEST_F(DeskList, BoundsTheCountsThatTheRoomClaims)
{
    enterRoomOf(6, 60000, 60000);
    EXPECT_TRUE(screen.isShown("desk_0/chair_7"));
    EXPECT_FALSE(screen.isShown("desk_0/chair_8"));
    auto* pages = screen.top<engine::ui::PageView>();
    // The claim of 60000 tables is cut to what fits 171 pages of three, tables 0 to 512. Page 170
    // therefore starts at table 510, and table 512 is its third and last.
    ASSERT_EQ(pages->itemCount(), 171u);

    pages->jumpToPage(170);
    tapSeat(512, 0);
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(sitDownRequest(512, 0)));
}

TEST_F(DeskList, FishingHasNoFillerDesksAndNineChairsAtMost)
{
    enterRoomOf(2010, 2, 20);
    EXPECT_EQ(screen.find("desk_1/chair_7")->position().x, 674);
    EXPECT_TRUE(screen.isShown("desk_1/chair_8"));
    EXPECT_FALSE(screen.isShown("desk_1/chair_9"));
    // A page has places for three desks, yet with two tables the third place stays empty.
    EXPECT_FALSE(screen.isShown("desk_2"));
}

TEST_F(DeskList, SurvivesASwipeInARoomWithoutTables)
{
    enterRoomOf(922, 0, 8);
    turnPage();
    EXPECT_THAT(sent(Line::Room, 3, 9), SizeIs(1));
}

TEST_F(DeskList, WaitsForThePagesUsersUntilOneComesOrASecondHasPassed)
{
    openLobby(6);
    tapRoom(standin::kOpenRoom);
    screen.finishTransition();
    // The notice lasts one second when nobody comes: it is still up at 0.9 and gone at 1.1.
    screen.advance(0.9);
    EXPECT_EQ(popUpText(), "请求数据中。。。");
    screen.advance(0.2);
    EXPECT_FALSE(popUpText());

    // Table 4 lies on page 1, which shows tables 3 to 5. Its user's arrival closes the notice,
    // with no second having to pass.
    servers.room(6).table(4).seatRobot();
    screen.top<engine::ui::PageView>()->jumpToPage(1);
    EXPECT_TRUE(popUpText());
    settle();
    EXPECT_FALSE(popUpText());
}

TEST_F(DeskList, StoresOnlyAWholeLevelRecord)
{
    servers.ignore(Line::Login, 3, 300);
    openLobby(6);
    enterRoom(standin::kOpenRoom);
    // One byte short of the 26 that make a whole record, so the level 9 in it is not taken over.
    send(Line::Login, 3, 301, Bytes(25).u16(0, 9));
    EXPECT_EQ(hall().levelInfo.level, 0);
    send(Line::Login, 3, 301, Bytes(26).u16(0, 7));
    EXPECT_EQ(hall().levelInfo.level, 7);
    screen.advance(0.1);
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
}

TEST_F(DeskList, TwoSeatDesksShowPlayNeedGoldToEnterQuicklyAndTakeTheBackKey)
{
    openLobby(50);
    enterRoom(standin::kOpenRoom);
    servers.room(50).table(1).startRound();
    EXPECT_EQ(picturesOn(1, "desk_playing"), 1);
    servers.room(50).table(1).endRound();
    EXPECT_EQ(picturesOn(1, "desk_empty"), 1);

    hall().gold = 0;
    screen.tap("fastenter_btn");
    dismiss("游戏币不足");
    EXPECT_THAT(sent(Line::Room, 3, 10), IsEmpty());

    screen.pressBack();
    EXPECT_TRUE(screen.waitFor("room_0"));
    EXPECT_FALSE(isInRoom());
    EXPECT_THAT(hall().tables, IsEmpty());
    // The desk list's handler went with it, so the key now belongs to the room list.
    screen.finishTransition();
    screen.pressBack();
    EXPECT_TRUE(screen.waitFor("game_kind_50"));
}

TEST_F(DeskList, AnAllocationRoomOffersAnySeatOrTheWayBack)
{
    openLobby(6);
    enterRoom(standin::kAntiCheatRoom);
    lookAt("allocation_6");
    screen.tap("distributeBtn");
    screen.tap("distributeBtn");
    EXPECT_EQ(sent(Line::Room, 3, 3), std::vector(2, sitDownRequest(kAny, kAny)));

    screen.tap("exitBtn");
    EXPECT_TRUE(screen.waitFor("room_0"));
    EXPECT_FALSE(isInRoom());
    EXPECT_THAT(hall().tables, IsEmpty());
}

TEST_F(DeskList, TheReelGamesOwnSeatScreensWork)
{
    openLobby(902);
    tapRoom(standin::kOpenRoom);
    // Entering this game's room can already send a quick seat request of its own. The record is
    // cleared so that only the button's request is counted.
    servers.clearReceived();
    engine::director().replaceScene(shz_game::SHZ_DeskLayer::createScene());
    screen.advance(1.1);
    screen.tap("fastenter_btn");
    EXPECT_THAT(sent(Line::Room, 3, 10), SizeIs(1));

    engine::director().replaceScene(shz_game::DistributeLayer::createScene());
    screen.tap("distributeBtn");
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(sitDownRequest(kAny, kAny)));
    // An empty text means that a pop-up is open without words, which differs from no pop-up at
    // all.
    EXPECT_EQ(popUpText(), "");
}

} // namespace
