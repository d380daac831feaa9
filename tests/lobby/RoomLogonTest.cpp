/*
 * Drives the step from a game's lobby into one of its rooms: the password prompt, the room's
 * answer to the logon, and what the client asks for once it is in. A test silences or replaces a
 * server's answer first, because tapping a room can start the logon at once, then sends replies
 * itself and reads what the client sent. RoomLogon repeats its tests for three kinds of lobby,
 * while RoomList checks the online counts, grid, music and back key of single games.
 */
#include "tests/lobby/LobbyJourney.h"

#include "engine/Audio.h"
#include "tests/support/Look.h"

namespace {

// Counts copies of the text and not bytes: 48 times é is 48 characters but 96 bytes in UTF-8. Zero
// or fewer copies give an empty text.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

/// A table game, a room list that connects after the password, and one that connects at the touch.
class RoomLogon : public LobbyJourney, public testing::WithParamInterface<int> {
protected:
    RoomLogon() { ignoreSeatRequests(); }

    bool isTableGame() const { return GetParam() == 200; }

    /// The room finishes the logon of a player who has this status.
    void answerLogonWith(standin::Status status)
    {
        // The status record goes out before the message that ends the logon, so the client already
        // knows the player's status when it decides what to ask for next.
        servers.on(Line::Room, 1, 2, [status](standin::Connection& client, const Bytes&) {
            client.send(3, 100, Bytes(57).u32(4, 1001).u8(20, uint8_t(status)));
            client.send(1, 102);
        });
    }
};

TEST_P(RoomLogon, AsksForTheRoomPasswordAndChecksIt)
{
    openLobby(GetParam());
    tapRoom(standin::kPasswordRoom);
    EXPECT_EQ(isInRoom(), GetParam() != 104);
    lookAt("room_password_" + std::to_string(GetParam()));

    // Length is checked before spaces: the second entry has 40 characters, half of them spaces,
    // and gets the complaint about length. The limit counts characters, since 48 é are refused
    // while 32 密, just as many bytes in UTF-8, are accepted below.
    const std::pair<std::string, std::string> refused[] = {
        {repeated("a", 33), "密码过长，请重新输入"},
        {repeated("a ", 20), "密码过长，请重新输入"},
        {repeated("é", 48), "密码过长，请重新输入"},
        {" a", "密码中不能有空格，请重新输入"},
        {"", isTableGame() ? "密码不能为空" : "密码为空，请输入密码"},
    };
    for (const auto& [password, complaint] : refused) {
        givePassword(password);
        dismiss(complaint);
    }
    EXPECT_THAT(sent(Line::Room, 1, 2), IsEmpty());
    // The table game's prompt closes on the empty password and the others stay open, so only that
    // game needs another tap on the room.
    ASSERT_EQ(screen.isShown("password"), !isTableGame());
    if (isTableGame())
        tapRoom(standin::kPasswordRoom);

    givePassword(repeated("密", 32));
    EXPECT_EQ(sent(Line::Room, 1, 2).at(0).text(81, 33), repeated("密", 32));
    dismiss("房间密码错误");

    tapRoom(standin::kPasswordRoom);
    givePassword("8888");
    EXPECT_EQ(servers.player().room.info().password, "8888");
}

TEST_P(RoomLogon, ARefusedOrOutdatedLogonLeavesTheRoomAndGivesTheBankBack)
{
    // The last text has no end, and the one before it is not there at all.
    const std::tuple<uint16_t, Bytes, std::string> replies[] = {
        {101, Bytes(4).appendText("房间已满"), "房间已满"},
        {200, {}, "当前版本不是最新版本，请升级到最新版本"},
        {101, Bytes(2), ""},
        {101, Bytes(8).text(4, 2, "拒绝"), "拒绝"},
    };
    servers.ignore(Line::Room, 1, 2);
    openLobby(GetParam());
    for (const auto& [sub, body, text] : replies) {
        tapRoom(standin::kOpenRoom);
        send(Line::Room, 1, sub, body);
        // A refusal, 101, drops the connection before its notice is closed. The notice about the
        // version, 200, keeps it until the player dismisses it.
        EXPECT_EQ(isInRoom(), sub == 200);
        dismiss(text);
        EXPECT_FALSE(isInRoom());
        EXPECT_EQ(hall().bankRoute, BankRoute::Hall);
    }
}

TEST_P(RoomLogon, APlayerInARunningGameAsksForItsScene)
{
    openLobby(GetParam());
    // Between entering and finishing, the core only asks on a change of status.
    answerLogonWith(standin::Status::Seated);
    tapRoom(standin::kOpenRoom);
    EXPECT_FALSE(popUpText());
    EXPECT_THAT(sent(Line::Room, 100, 1), IsEmpty());

    answerLogonWith(standin::Status::Playing);
    tapRoom(standin::kOpenRoom);
    EXPECT_TRUE(screen.waitUntil([this] { return !sent(Line::Room, 100, 1).empty(); }));
    EXPECT_THAT(sent(Line::Room, 3, 3), IsEmpty());
}

TEST_P(RoomLogon, ResendsTheTablePasswordUnlessTheRoomTakesNone)
{
    servers.roomInfo(GetParam(), standin::kMiddleRoom).rule = 0x200000;
    answerLogonWith(standin::Status::Seated);
    openLobby(GetParam());
    hall().saveTablepass("abc");
    tapRoom(standin::kMiddleRoom);
    EXPECT_THAT(sent(Line::Room, 3, 1), IsEmpty());
    tapRoom(standin::kOpenRoom);
    // The 8 is the size in bytes of the text at offset 17: three letters and the end mark, two
    // bytes each, which fills the record's 25 bytes.
    EXPECT_THAT(sent(Line::Room, 3, 1), ElementsAre(Bytes(25).u16(13, 8).u16(15, 1).text(17, 4, "abc")));
}

INSTANTIATE_TEST_SUITE_P(Lobby, RoomLogon, testing::Values(200, 104, 6), kByKind);

using RoomList = LobbyJourney;

TEST_F(RoomList, ShowsOnlyTheOnlineRecordsThatAreWhole)
{
    servers.ignore(Line::Login, 101, 300);
    openLobby(104);
    const Bytes query = sent(Line::Login, 101, 300).at(0);
    EXPECT_EQ(query.u16(0), servers.serverList().size());
    EXPECT_EQ(query.size(), 2 + 2 * servers.serverList().size());

    send(Line::Login, 101, 301, Bytes(8).array(0, 2, {1, 1040, 7, 7}));
    // The record claims 999 entries but holds three whole ones of three numbers each and a cut
    // one. The later entry for 1040 wins, 12 + 3 = 15, and the cut one for 1041 leaves the second
    // room at 76.
    send(Line::Login, 101, 302, Bytes(24).array(0, 2, {999, 1040, 1, 1, 9, 5, 5, 1040, 12, 3, 1041, 77}));
    EXPECT_EQ(screen.textOf("room_0"), "10 1000 15");
    EXPECT_EQ(screen.textOf("room_1"), "100 20000 76");
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
}

TEST_F(RoomList, AsksAboutAtMost1024RoomsAndKeepsTheTwoCountsApart)
{
    servers.ignore(Line::Login, 101, 300);
    openLobby(601);
    // The list grows before the first query leaves. Its 1500 rooms are cut to 1024, which makes 2
    // + 2 * 1024 = 2050 bytes.
    hall().allRooms.resize(1500, hall().allRooms.front());
    screen.advance(1);
    const Bytes query = sent(Line::Login, 101, 300).at(0);
    EXPECT_EQ(query.u16(0), 1024);
    EXPECT_EQ(query.size(), 2050u);

    send(Line::Login, 101, 302, Bytes(8).array(0, 2, {1, 6010, 12, 3}));
    EXPECT_THAT(screen.textOf("room_0"), HasSubstr(" 12人"));
    EXPECT_EQ(hall().gameRooms[0]->secondOnlineCount, 3u);
}

TEST_F(RoomList, TheFifthRoomOfAGridStartsItsSecondPage)
{
    openLobby(6);
    EXPECT_EQ(screen.find("room_3")->position(), engine::Vec2(845, 105));
    // Rooms 0 to 3 fill a grid of two by two, so the fifth takes a first cell again, one page
    // width of 1136 further right.
    EXPECT_EQ(screen.find("room_4")->position(), engine::Vec2(1136 + 330, 285));
}

TEST_F(RoomList, TheReelGameNeedsGoldAndIgnoresASeatAndATablePassword)
{
    ignoreSeatRequests();
    servers.accounts().first().gold = 0;
    openLobby(902);
    hall().saveTablepass("abc");
    tapRoom(standin::kOpenRoom);
    dismiss("游戏币不足");
    EXPECT_TRUE(isInRoom());

    hall().gold = 1;
    hall().userStatus = UserStatus::Playing;
    // The logon ends a second time, now with gold and a playing status. The client goes straight
    // to the quick seat request and skips both the scene request and the saved password.
    send(Line::Room, 1, 102);
    EXPECT_THAT(sent(Line::Room, 3, 10), SizeIs(1));
    EXPECT_THAT(sent(Line::Room, 100, 1), IsEmpty());
    EXPECT_THAT(sent(Line::Room, 3, 1), IsEmpty());
}

TEST_F(RoomList, TheGemGameHasItsOwnMusicAndRecordsTheRoomBeforeItsPassword)
{
    openLobby(901);
    EXPECT_EQ(engine::audio().currentMusic(), "sound_res/BACK_MUSIC.mp3");
    tapRoom(standin::kPasswordRoom);
    EXPECT_EQ(GameDataMgr::getInstance().getEnterRoom(), standin::kPasswordRoom);
    lookAt("room_password_901");
    screen.tap("close_btn");
    screen.tap("return_btn");
    EXPECT_EQ(GameDataMgr::getInstance().getEnterRoom(), -1);
    EXPECT_EQ(engine::audio().currentMusic(), "sound_res/menuBGMMono.mp3");
}

TEST_F(RoomList, TheBackKeyReturnsToThePlazaOnlyOnce)
{
    openLobby(127);
    screen.pressBack();
    EXPECT_TRUE(screen.waitFor("game_kind_127"));
    screen.finishTransition();
    const engine::Scene* plaza = screen.scene();
    screen.pressBack();
    screen.finishTransition();
    EXPECT_EQ(screen.scene(), plaza);
}

} // namespace
