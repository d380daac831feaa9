/*
 * Sends the client the records of a room server and checks what becomes of them in the hall's
 * data, the table list, the pop-ups and the scene. The fixture is itself the delegate for user
 * events and writes them down in heard, in order. Tests build a record, send it on the room line
 * and look at the result; most first enter the own user, since the handlers treat the player's
 * records differently from those of others. Registrations last as long as their tokens are held.
 */
#include "DataMgrSrc/TableMgr.h"
#include "tests/core/CoreJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kKind = 9000;
constexpr int kFree = 1;
constexpr int kSitting = 2;
// The table and chair number of a user who sits nowhere.
constexpr int kNowhere = 0xFFFF;

class RoomHandling : public CoreJourney, public UserItemDelegate {
protected:
    void SetUp() override
    {
        CoreJourney::SetUp();
        hall().gameKind = kKind;
        connectRoom();
        tokens.push_back(network().setUserItemDelegate(*this));
        count(qvNd_Room_LeaveGame, leaves);
    }

    void OnUserEnter(const UserPtr& user) override { heard.push_back("enter " + user->nickName); }
    void OnUserStatus(const UserPtr& user) override { heard.push_back("status " + user->nickName); }
    void OnUserScore(const UserPtr& user) override { heard.push_back("score " + user->nickName); }
    void OnUserChat(FrameSub, wire::Reader in) override { heard.push_back("chat " + std::to_string(in.size())); }

    // A fixed part of 57 bytes, then an extra field with its length in bytes (20), its type (10)
    // and its data, ten characters. The user starts free, at no table, with 500 gold; tests
    // overwrite single fields by offset.
    static Bytes user(uint32_t id, const std::string& nickName)
    {
        const Bytes fixed = Bytes(57).u32(4, id).u16(16, kNowhere).u16(18, kNowhere).u8(20, kFree).i64(21, 500);
        return Bytes(fixed).append(Bytes(4 + 20).u16(0, 20).u16(2, 10).text(4, 10, nickName));
    }

    void setStatus(uint32_t id, int table, int chair, int status)
    {
        send(Line::Room, 3, 102, Bytes(9).u32(0, id).u16(4, table).u16(6, chair).u8(8, status));
    }

    // Makes a list of one room and enters it by its index 0, so the handlers can look the type up
    // there.
    static void enterRoomOfType(uint16_t serverType)
    {
        hall().gameRooms = {std::make_shared<tagGameServer>(tagGameServer{.serverType = serverType})};
        game().setEnterRoom(0);
    }

    std::vector<std::string> heard;
    int leaves = 0;
};

TEST_F(RoomHandling, KeepsTheUsersAndTellsTheDelegate)
{
    enterRoomOfType(1);
    // The custom face number 0x12345 arrives in 32 bits, but only its lower 16 are kept: 0x2345.
    send(Line::Room, 3, 100, user(kOwnId, "我").u16(8, 6).u32(10, 0x12345).i64(29, 8).u32(53, 99));
    send(Line::Room, 3, 100, user(5, "other"));
    // A user with status 4 is not kept: the list stays at two and the delegate hears nothing of
    // him.
    send(Line::Room, 3, 100, user(6, "watcher").u8(20, 4));
    EXPECT_EQ(hall().users.size(), 2u);
    EXPECT_EQ(std::tuple(hall().gold, hall().ingot, hall().faceId, hall().customFaceId), std::tuple(500, 8, 6, 0x2345));
    EXPECT_EQ(hall().getUserData(kOwnId)->experience, 99u);

    // Held across the following records to show that they change this same object and do not put a
    // new one in its place.
    const UserPtr other = hall().getUserData(5);
    // A second record for a known user, with the fixed part alone. The game id is updated, the
    // name stays "other", and the delegate hears of him again.
    send(Line::Room, 3, 100, user(5, "").slice(0, 57).u32(0, 1234));
    // Four-byte counts start at offset 12; the second holds the losses and the fourth the flees.
    // This score changes the user but is not reported, unlike the player's own in the next line.
    send(Line::Room, 3, 101, Bytes(32).u32(0, 5).i64(4, 70).array(12, 4, {1, 2, 3, 4, 5}));
    send(Line::Room, 3, 101, Bytes(32).u32(0, kOwnId).i64(4, 600));
    setStatus(5, 3, 1, kSitting);
    // Nobody knows user 8 yet, so the client asks for him with a 3/9 request that names him and
    // his table 4.
    setStatus(8, 4, 0, kSitting);
    send(Line::Room, 100, 11, Bytes(10));

    EXPECT_EQ(std::tuple(other->gameId, other->gold, other->losses, other->flees), std::tuple(1234u, 70, 2u, 4u));
    EXPECT_EQ(hall().getUserDataByChair(1), other);
    EXPECT_EQ(hall().gold, 600);
    EXPECT_THAT(heard, ElementsAre("enter 我", "enter other", "enter other", "score 我", "status other", "chat 10"));
    EXPECT_THAT(sent(Line::Room, 3, 9), ElementsAre(Bytes(6).u32(0, 8).u16(4, 4)));

    // Dropping the token ends the registration: the next chat record adds nothing to the six
    // entries.
    tokens.clear();
    send(Line::Room, 100, 10, Bytes(10));
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(RoomHandling, ARoomsOwnPointsAreNotThePlayersGold)
{
    // In rooms of these types the amounts in the records are not the player's gold, so neither 500
    // nor 600 may reach the hall.
    for (const uint16_t serverType : {2, 8}) {
        enterRoomOfType(serverType);
        send(Line::Room, 3, 100, user(kOwnId, "me"));
        send(Line::Room, 3, 101, Bytes(32).u32(0, kOwnId).i64(4, 600));
    }
    // Without the room's index the room's own settings tell.
    game().setEnterRoom(1);
    hall().room.serverType = 2;
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    send(Line::Room, 3, 101, Bytes(32).u32(0, kOwnId).i64(4, 600));
    EXPECT_EQ(hall().gold, 0);

    // With this flag the game takes the amount although the room's index is missing and its type
    // is still 2.
    GameTable::getInstance().add({.kind = kKind, .takesGoldWithoutRoom = true});
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    EXPECT_EQ(hall().gold, 500);
}

TEST_F(RoomHandling, TheOwnScoreReachesTheHallAlsoWithoutTheRoomsIndex)
{
    // An index of -1 also falls back on the room's settings, and type 1 lets both the first amount
    // and the later score through.
    game().setEnterRoom(-1);
    hall().room.serverType = 1;
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    EXPECT_EQ(hall().gold, 500);
    send(Line::Room, 3, 101, Bytes(32).u32(0, kOwnId).i64(4, 1'007'000));
    EXPECT_EQ(hall().gold, 1'007'000);
}

TEST_F(RoomHandling, IgnoresRecordsThatDoNotFit)
{
    // Gives the game a real table scene, so a broken status record that was taken for sitting down
    // would show as a change of scene.
    GameTable::getInstance().add({.kind = kKind, .table = {sceneNamed("table"), SceneChange::Direct}});
    tokens.push_back(engine::events().listen(qvNd_Horn_Message, [](const TrumpetData&) { FAIL(); }));
    tokens.push_back(engine::events().listen(qvEvent_Desk_Status, [](TableId) { FAIL(); }));
    // The player must be known first; otherwise the score and status records with his id would be
    // ignored for that reason and prove nothing about their size.
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    heard.clear();

    // Some are a byte too short or too long, such as 33 bytes for a score of 32 or 56 for a user
    // of at least 57. Others contradict themselves: two table states need 2 + 2 * 6 = 14 bytes and
    // only 13 come. Table 512 is one past the last, as the hall keeps 512 at most.
    const std::vector<std::tuple<uint16_t, uint16_t, Bytes>> records{
        {2, 101, Bytes(11).u16(0, 9)},
        {3, 100, user(5, "short").slice(0, 56)},
        {3, 101, Bytes(33).u32(0, kOwnId)},
        {3, 102, Bytes(8).u32(0, kOwnId)},
        {3, 103, Bytes(3)},
        {3, 302, Bytes(5)},
        {3, 305, Bytes(73)},
        {4, 100, Bytes(1)},
        {4, 100, Bytes(13).u16(0, 2).u8(2, 1)},
        {4, 101, Bytes(7)},
        {4, 101, Bytes(8).u16(0, 512)},
        {100, 100, Bytes(3)},
        {1000, 1, Bytes(3).u16(0, 2)},
    };
    // The connection stays the same throughout, so a record left half read would also spoil those
    // behind it.
    for (const auto& [main, sub, body] : records)
        send(Line::Room, main, sub, body);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(hall().tables, IsEmpty());
    EXPECT_EQ(hall().room.tableCount, 0);
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_EQ(sceneName(), "stage");
}

TEST_F(RoomHandling, StaysInsideOverlongRecords)
{
    // Keeps the extra field's type but claims 65535 bytes of data, far more than follow.
    const Bytes fixed = user(5, "").slice(0, 61).u16(57, 0xFFFF);
    // Five bytes follow: two whole characters and an odd byte, which is dropped.
    send(Line::Room, 3, 100, Bytes(fixed).append(Bytes(5).text(0, 2, "ab")));
    EXPECT_EQ(hall().getUserData(5)->nickName, "ab");
    // The name is also limited to 32 characters, whatever the record holds.
    send(Line::Room, 3, 100, Bytes(fixed).appendText(std::string(40, 'n')));
    EXPECT_EQ(hall().getUserData(5)->nickName, std::string(32, 'n'));

    send(Line::Room, 3, 103, Bytes(8).text(4, 2, "满了"));
    EXPECT_EQ(popUpText(), "满了");
    // The record is consistent, with 600 states of six bytes each, but the table numbers end at
    // 511.
    send(Line::Room, 4, 100, Bytes(2 + 600 * 6).u16(0, 600));
    EXPECT_EQ(hall().tables.size(), 512u);
}

TEST_F(RoomHandling, TableStatesReachTheDeskListsAndTheTableList)
{
    // Set by hand, so that the table states go on to the table list without its screen being open.
    hall().haveTableList = true;
    std::vector<TableId> changed;
    tokens.push_back(engine::events().listen(qvEvent_Desk_Status, [&](TableId id) { changed.push_back(id); }));
    // Three tables of four chairs; the bit 0x40 marks a room against cheating.
    send(Line::Room, 2, 101, Bytes(10).u16(0, 3).u16(2, 4).u32(6, 0x40));
    // Three states need 2 + 3 * 6 = 20 bytes. Byte 8 = 2 + 6 is the first of table 1, its lock.
    send(Line::Room, 4, 100, Bytes(20).u16(0, 3).u8(8, 1));
    // A single table: its number 2 in two bytes, then the same six bytes of state, of which the
    // second says that a game is on.
    send(Line::Room, 4, 101, Bytes(8).u16(0, 2).u8(3, 1));
    send(Line::Room, 3, 100, user(5, "other").u16(16, 2).u16(18, 3).u8(20, kSitting));

    const TableMgr& tables = TableMgr::getInstance();
    EXPECT_THAT(changed, ElementsAre(1, 2));
    EXPECT_TRUE(hall().room.isAntiCheat());
    ASSERT_EQ(tables.getTableCount(), 3);
    EXPECT_TRUE(tables.isTableLocked(1));
    EXPECT_TRUE(hall().tableStatus(2).playing && tables.getTableItemById(2)->playing);
    EXPECT_EQ(tables.getTableItemById(2)->seats[3].userId, 5u);
}

TEST_F(RoomHandling, ALoudspeakerMessageLosesItsSlashes)
{
    std::string shown;
    tokens.push_back(engine::events().listen(qvNd_Horn_Message,
                                             [&](const TrumpetData& horn) { shown = horn.sender + horn.message; }));
    // The fields follow each other without a gap: 10 + 32 * 2 = 74 and 74 + 128 * 2 = 330.
    send(Line::Room, 3, 305, Bytes(330).text(10, 32, "小明").text(74, 128, "/大/家//好"));
    EXPECT_EQ(shown, "小明:大家好");
}

TEST_F(RoomHandling, SystemMessagesGoByTheirTypeBits)
{
    // The type is a set of bits. 0x0005 opens no pop-up, 0x0002 does, and 0x0400 also ends the
    // stay in the room once the player confirms.
    send(Line::Room, 1000, 1, Bytes(4).u16(0, 0x0005).appendText("chat only"));
    EXPECT_EQ(popUpText(), std::nullopt);

    send(Line::Room, 1000, 1, Bytes(4).u16(0, 0x0002).appendText("notice"));
    EXPECT_EQ(popUpText(), "notice");
    screen.tap(ModeLayer::kTagEnsure);
    EXPECT_EQ(sceneName(), "stage");

    // Set so that the check below can see the confirmation clear it.
    hall().inGame = true;
    send(Line::Room, 1000, 1, Bytes(4).u16(0, 0x0400).appendText("closing"));
    screen.tap(ModeLayer::kTagEnsure);
    EXPECT_EQ(sceneName(), "login");
    EXPECT_EQ(network().getSocketData(), nullptr);
    EXPECT_FALSE(hall().inGame);
}

TEST_F(RoomHandling, SittingDownOpensTheTableInTimeForItsSceneRecord)
{
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    // The three ways to change the scene take different paths, but each must have the table ready
    // when the scene record comes.
    for (const SceneChange change : {SceneChange::Managed, SceneChange::Direct, SceneChange::Fade}) {
        size_t restored = 0;
        // As a real table does, it sets its callback for the scene record only while it is being
        // created. A record handled before that would find no one and restored would stay 0.
        const auto createTable = [&] {
            hall().inGame = true;
            tokens.push_back(network().setGameSceneCallback([&](wire::Reader in) { restored = in.size(); }));
            return sceneNamed("table")();
        };
        GameTable::getInstance().add({.kind = kKind, .table = {createTable, change}});
        // The previous round left the player in a game; without this he would not count as newly
        // seated.
        hall().inGame = false;
        servers.clearReceived();
        setStatus(kOwnId, 3, 1, kSitting);
        EXPECT_EQ(sent(Line::Room, 100, 1).size(), 1u);

        // Both frames go out in one piece and can arrive together, so the table has to be up
        // before the second is handled, not one screen frame later.
        servers.connection(Line::Room)
            ->sendRaw(standin::frame(100, 100, Bytes::of({101, 1})).append(standin::frame(100, 101, Bytes(12))));
        // The later status goes to sceneStatus and leaves gameStatus at the 101 of the first.
        send(Line::Room, 100, 100, Bytes::of({5, 0}));
        // A further status at the same table must not ask for the scene again; the count of
        // requests stays at 1.
        setStatus(kOwnId, 3, 1, 3);
        EXPECT_EQ(sceneName(), "table");
        EXPECT_EQ(restored, 12u);
        EXPECT_EQ(hall().gameStatus, 101);
        EXPECT_EQ(hall().sceneStatus, 5);
        EXPECT_EQ(sent(Line::Room, 100, 1).size(), 1u);
    }
}

TEST_F(RoomHandling, AGameMayAskForItsSceneOnlyOnce)
{
    GameTable::getInstance().add({.kind = kKind, .asksForGameOnce = true});
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    setStatus(kOwnId, 3, 1, kSitting);
    // Status 5 at the same table comes after the request was made, and with asksForGameOnce set no
    // second one follows.
    setStatus(kOwnId, 3, 1, 5);
    EXPECT_EQ(sent(Line::Room, 100, 1).size(), 1u);
}

TEST_F(RoomHandling, StandingUpLeavesTheGameOrWaitsForTheNextTable)
{
    struct Case {
        bool changesDesk = false;
        bool antiCheat = false;
        bool hasWaitingScene = true;
        bool alwaysLeaves = false;
        bool waits = false;
    };
    // The client waits only if a new table is due, by a change of desk or in a room against
    // cheating, and if the game has a waiting scene and does not always leave. In all other cases
    // it leaves the game.
    const std::vector<Case> cases{
        {},
        {.changesDesk = true, .waits = true},
        {.antiCheat = true, .waits = true},
        {.changesDesk = true, .hasWaitingScene = false},
        {.antiCheat = true, .hasWaitingScene = false},
        {.changesDesk = true, .alwaysLeaves = true},
    };
    send(Line::Room, 3, 100, user(kOwnId, "me"));
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        GameTable::getInstance().add({.kind = kKind,
                                      .waiting = {each.hasWaitingScene ? sceneNamed("waiting") : nullptr},
                                      .alwaysLeavesOnStandUp = each.alwaysLeaves});
        // Each round starts from the table, or a waiting scene from the round before could pass
        // for the result.
        engine::director().replaceScene(sceneNamed("table")());
        game().setIsChangeDesk(each.changesDesk);
        game().setEnterAntiCheat(each.antiCheat);
        hall().inGame = true;
        leaves = 0;

        // Sent twice, since a server may repeat itself: the second record must not leave the game
        // again, so leaves is at most 1.
        setStatus(kOwnId, kNowhere, kNowhere, kFree);
        setStatus(kOwnId, kNowhere, kNowhere, kFree);
        EXPECT_EQ(sceneName(), each.waits ? "waiting" : "table");
        EXPECT_EQ(leaves, each.waits ? 0 : 1);
        // The wish for another desk is used up in every case, also when the game was left instead.
        EXPECT_FALSE(game().getIsChangeDesk());
    }
}

} // namespace
