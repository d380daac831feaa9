#include "engine/Image.h"
#include "tests/core/CoreJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 32 characters, which leave room for a closing zero in the fields of 33.
constexpr char kDigest[] = "0123456789ABCDEF0123456789ABCDEF";
constexpr char kDynamic[] = "dynamic-password";

class Requests : public CoreJourney {
protected:
    void SetUp() override
    {
        CoreJourney::SetUp();
        hall().account = "账号";
        hall().password = kDigest;
        hall().dynamicPassword = kDynamic;
        hall().nickName = "昵称";
        hall().faceId = 5;
        hall().gender = 1;
        for (const uint16_t logon : {2, 3, 4})
            servers.ignore(Line::Login, 100, logon);
        servers.ignore(Line::Login, 3, 123);
        servers.ignore(Line::Room, 1, 2);
        connectRoom();
    }

    // The start that the three logons to the login server share; the tests add the fields that
    // differ.
    static Bytes logon(size_t size) { return Bytes(size).u16(0, 0xFFFF).u32(2, 0x06070001).u8(6, 64); }
    const std::string machine = support::FakeHost::kDeviceId;
};

TEST_F(Requests, Logons)
{
    // 22 characters for a field of 12, so "a-spread-nam" is sent. The field is the record's last:
    // 270 + 12 * 2 = 294.
    folder.write("public_res/spread.txt", "a-spread-name-too-long");
    connectLogin();
    network().sendRegister();
    EXPECT_THAT(sent(Line::Login, 100, 3), ElementsAre(logon(294)
                                                           .text(7, 33, kDigest)
                                                           .u16(73, 5)
                                                           .u8(75, 1)
                                                           .text(76, 32, "账号")
                                                           .text(140, 32, "账号")
                                                           .text(204, 33, machine)
                                                           .text(270, 12, "a-spread-nam")));

    network().sendMethodLogin(3);
    EXPECT_THAT(
        sent(Line::Login, 100, 4),
        ElementsAre(logon(261).u8(7, 1).u8(8, 3).text(9, 33, "账号").text(75, 48, "昵称").text(171, 33, machine)));

    // A name that is too long is cut to the 32 characters of its field and fills it without a
    // closing zero; the next field starts at 73 + 64 = 137.
    hall().account = std::string(40, 'a');
    hall().phone = "555";
    network().sendAccountLogin();
    EXPECT_THAT(sent(Line::Login, 100, 2), ElementsAre(logon(227)
                                                           .text(7, 33, kDigest)
                                                           .text(73, 32, std::string(32, 'a'))
                                                           .text(137, 33, machine)
                                                           .text(203, 12, "555")));
}

TEST_F(Requests, ALogonNeverGoesToTheRoomServer)
{
    // Only the room is connected here. A logon must not take the open line instead of its own, as
    // it carries the password.
    network().sendAccountLogin();
    network().sendRegister();
    settle();
    EXPECT_THAT(servers.received(), IsEmpty());
}

TEST_F(Requests, OfTheRoom)
{
    hall().gameKind = 200;
    hall().table = 7;
    hall().chair = 2;
    // The logon that two of the cases share. They differ in byte 6: 64 from network() and 25 from
    // game().
    Bytes roomLogon = Bytes(213).u16(0, 200).u32(2, 0x06070001).u16(7, 1).u16(9, 1).u32(11, kOwnId);
    roomLogon.text(15, 33, kDynamic).text(81, 33, "pw").text(147, 33, machine);
    std::string chinese;
    // 43 characters of three bytes each in UTF-8, 129 bytes in all: one more than the 128 that a
    // chat record states at most.
    for (int i = 0; i < 43; ++i)
        chinese += "好";

    struct Case {
        std::function<void()> request;
        uint16_t main;
        uint16_t sub;
        Bytes body;
    };
    // Tables and chairs go as two bytes each, so leaving table 7, chair 2 gives 7, 0, 2, 0 and
    // then a flag, which is 0 in the case that passes false. Text is counted in characters on the
    // wire: the single Chinese one fills one place, not three.
    const std::vector<Case> cases{
        {[] { network().sendRoomLogin("pw"); }, 1, 2, Bytes(roomLogon).u8(6, 64)},
        {[] { game().enterRoom("pw"); }, 1, 2, Bytes(roomLogon).u8(6, 25)},
        {[] { game().requestFrame(); }, 100, 1, Bytes(9).i64(1, -1)},
        {[] { network().sendEncrypt("abc"); }, 3, 1, Bytes(25).u16(13, 8).u16(15, 1).text(17, 3, "abc")},
        {[] { network().sendEncrypt("密"); }, 3, 1, Bytes(25).u16(13, 8).u16(15, 1).text(17, 1, "密")},
        {[] { game().requestSitdown(3, 1, "pw"); }, 3, 3, Bytes(70).u16(0, 3).u16(2, 1).text(4, 33, "pw")},
        {[] { network().sendLeaveGame(); }, 3, 4, Bytes::of({7, 0, 2, 0, 1})},
        {[] { game().leaveRoom(4, 1, false); }, 3, 4, Bytes::of({4, 0, 1, 0, 0})},
        {[] { game().requestChangeDesk(); }, 3, 10, {}},
        {[] { game().requestReady(); }, 100, 2, {}},
        {[] { game().browChat(9, 5); }, 100, 11, Bytes(6).u16(0, 9).u32(2, 5)},
        {[] { game().textChat(5, "hello"); }, 100, 10, Bytes(20).u16(0, 5).u32(2, 0xFFFFFF).text(10, 5, "hello")},
        {[&] { game().textChat(129, chinese); }, 100, 10,
         Bytes(266).u16(0, 128).u32(2, 0xFFFFFF).text(10, 128, chinese)},
    };
    for (const Case& each : cases) {
        // Without this, the two logons, or the two chat texts, would show up in each other's
        // results.
        servers.clearReceived();
        each.request();
        EXPECT_THAT(sent(Line::Room, each.main, each.sub), ElementsAre(each.body)) << each.main << "/" << each.sub;
    }

    // With three chairs, the player on chair 1 asks about the chairs 0 and 2 but not about his
    // own.
    hall().chairsPerTable = 3;
    game().queryChairInfo(7, 1);
    EXPECT_THAT(sent(Line::Room, 3, 11), ElementsAre(Bytes::of({7, 0, 0, 0}), Bytes::of({7, 0, 2, 0})));
}

TEST_F(Requests, ARoomsWholeAddressIsUsed)
{
    // Its first 16 characters are no address.
    const std::string address = "0:0:0:0:0:ffff:127.0.0.1";
    // The address field has 64 characters: 48 + 128 = 176. Cut at 16, the address would read
    // 0:0:0:0:0:ffff:1.
    const Bytes record = Bytes(176).u16(14, servers.roomPort(1)).text(48, 64, address);
    game().connectRoom(tagGameServer::decode(wire::Reader(record.data())).value());
    settle();
    EXPECT_TRUE(logs.contains("网络连接地址 " + address));
}

TEST_F(Requests, AHeadPictureGoesAsOpaqueBgraAndOnlyInItsSize)
{
    // One row short of 48 x 48: the call fails before a connection for the upload is even opened.
    EXPECT_FALSE(network().sendCustomFaceInfo(engine::Image(48, 47)));
    EXPECT_EQ(network().getSocketOnce(), nullptr);

    EXPECT_TRUE(network().sendCustomFaceInfo(engine::Image(48, 48, {1, 2, 3, 4})));
    Bytes expected = Bytes(136).u32(0, kOwnId).text(4, 33, kDigest);
    // The colour 1, 2, 3, 4 goes out as 3, 2, 1, 255: red and blue change places and the alpha is
    // replaced. With the 136 bytes in front the record has 136 + 9216 = 9352.
    for (int pixel = 0; pixel < 48 * 48; ++pixel)
        expected.append(Bytes::of({3, 2, 1, 255}));
    EXPECT_THAT(sent(Line::Login, 3, 123), ElementsAre(expected));
}

} // namespace
