#include "DataMgrSrc/HallDataMgr.h"
#include "core/Md5.h"
#include "tests/landlord/LandlordJourney.h"

namespace landlord::test {
namespace {

constexpr char kWheelPath[] = "/PcSer/RouWin.ashx";

class AntiCheatRoom : public LandlordJourney {
protected:
    /// Asks for a seat that never comes.
    void waitWithTheWheel()
    {
        servers.ignore(Line::Room, 3, 3);
        openLobby(kClassic);
        enterRoom(standin::kAntiCheatRoom);
        screen.tap("join_btn");
    }

    void spin()
    {
        ASSERT_TRUE(screen.waitUntil([this] { return isOffered("Start_btn"); }));
        screen.tap("Start_btn");
        ASSERT_TRUE(screen.waitFor("Close"));
    }

    /// Plays a round, closes the result and lets the ready clock run out, then gets ready from the table.
    void playsAnonymouslyAndRegroupsOnReady(int kind, std::vector<const char*> answers)
    {
        sitDown(kind, standin::kAntiCheatRoom);
        screen.tap("ready_btn");
        playRound([&] {
            for (const char* button : answers)
                if (isOffered(button))
                    screen.tap(button);
        });
        const auto expectAnonymous = [this] {
            const standin::Player& neighbour = *servers.table().at(kNext);
            send(Line::Room, 100, 10, Bytes(14).u16(0, 6).u32(6, neighbour.account.userId).appendText("hi!"));
            EXPECT_FALSE(screen.showsText("hi!"));
            screen.tap("seat1/head");
            EXPECT_FALSE(screen.isShown("bg_kuang"));
            EXPECT_FALSE(screen.showsText(neighbour.account.nick));
        };
        screen.tap("btnClose");
        expectAnonymous();
        screen.advance(31);
        expectAnonymous();

        const uint16_t firstTable = servers.player().table;
        screen.tap("ready_btn");
        ASSERT_TRUE(screen.waitUntil([this] { return !screen.isShown("hand0"); })) << "no waiting scene";
        ASSERT_TRUE(screen.waitUntil([&] { return servers.player().table != firstTable && isOffered("ready_btn"); }));
        screen.finishTransition();
        expectAnonymous();
    }

    std::vector<standin::WebRequest> wheelRequests() const
    {
        auto requests = servers.webRequests();
        std::erase_if(requests, [](const auto& request) { return request.path != kWheelPath; });
        return requests;
    }
};

TEST_F(AntiCheatRoom, TheWheelStopsOnTheDrawnSlotAndSignsItsClaim)
{
    moreSettings = R"("prize_letter": "Q")";
    waitWithTheWheel();
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(Bytes(70).u16(0, kNobody).u16(2, kNobody)));
    EXPECT_EQ(screen.textOf("Panel_1/score_atlas"), "30");
    screen.advance(29.8);
    shot("wheel-countdown");
    EXPECT_EQ(screen.textOf("Panel_1/score_atlas"), "0");
    EXPECT_FALSE(isOffered("Start_btn"));
    shot("wheel-ready");
    spin();
    shot("wheel-prize");
    EXPECT_TRUE(screen.showsPicture("prize/300-jiang.png") && screen.showsPicture("prize/300.png"));

    const std::string user = std::to_string(servers.accounts().first().userId);
    ASSERT_THAT(wheelRequests(), SizeIs(2));
    EXPECT_EQ(wheelRequests()[0].body, "UserID=" + user);
    EXPECT_EQ(wheelRequests()[1].body, "UserID=" + user + "&Rand=" + MD5Encrypt(user + "Qticket1") + "&Prize=3");
    EXPECT_FALSE(logs.contains("ticket1"));

    screen.tap("Close");
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_EQ(screen.textOf("Panel_1/score_atlas"), "30");
    EXPECT_THAT(wheelRequests(), SizeIs(3));
}

TEST_F(AntiCheatRoom, AnEmptyAnswerGrantsNothingAndTheWaitEndsAfterSeventySeconds)
{
    servers.onWeb(kWheelPath, [](const standin::WebRequest& request) {
        return standin::WebReply{request.field("active") == "GetPrizeV2" ? "error" : "", "text/plain"};
    });
    waitWithTheWheel();
    const double start = servers.clock().now();
    HallDataMgr::getInstance().prizeGranted = true;
    spin();
    screen.tap("Close");
    EXPECT_EQ(popUpText(), "领取失败，网络出错！请稍后在进行抽奖！！！");

    ASSERT_TRUE(screen.waitUntil([this] { return !servers.received(Line::Room, 3, 4).empty(); }));
    EXPECT_NEAR(servers.clock().now() - start, 70, 0.5);
    EXPECT_EQ(sent(Line::Room, 3, 4).front().u8(4), 1);
    EXPECT_TRUE(screen.waitUntil([this] { return !screen.isShown("Panel_1"); }));
    expectLobby();
    // The next online counts rebuild the cards.
    screen.advance(21);
    EXPECT_TRUE(screen.showsPicture("room_0.png"));
}

TEST_F(AntiCheatRoom, TheClassicTableIsAnonymousAndRegroupsAfterARound)
{
    sitDown(kClassic, standin::kAntiCheatRoom);
    EXPECT_FALSE(screen.isShown("chtable_btn"));
    screen.tap("seat1/head");
    EXPECT_FALSE(screen.isShown("bg_kuang"));
    screen.tap("ready_btn");
    playRound([this] {
        if (isOffered("score_btn4"))
            screen.tap("score_btn4");
    });
    EXPECT_THAT(screen.textOf("u_group"), testing::HasSubstr("玩家 玩家"));

    screen.tap("btnContinue");
    ASSERT_TRUE(screen.waitFor("Start_btn"));
    screen.finishTransition();
    lookAt("wheel-between-tables");
    ASSERT_TRUE(screen.waitFor("ready_btn"));
    screen.finishTransition();
    screen.tap("back_btn");
    expectLobby();
}

TEST_F(AntiCheatRoom, TheClassicTableStaysAnonymousAfterTheResultAndItsReadyButtonRegroups)
{
    playsAnonymouslyAndRegroupsOnReady(kClassic, {"score_btn4"});
}

TEST_F(AntiCheatRoom, TheVariantTableStaysAnonymousAfterTheResultAndItsReadyButtonRegroups)
{
    playsAnonymouslyAndRegroupsOnReady(kVariant, {"call_btn", "norod_btn", "nodouble_btn"});
}

TEST_F(AntiCheatRoom, TheVariantTableHasNoChatAndRegroupsAfterARound)
{
    sitDown(kVariant, standin::kAntiCheatRoom);
    const std::vector<std::string> texts = screen.texts();
    screen.tap("chat_btn");
    EXPECT_EQ(screen.texts(), texts);
    screen.tap("ready_btn");
    playRound([this] {
        for (const char* button : {"call_btn", "norod_btn", "nodouble_btn"})
            if (isOffered(button))
                screen.tap(button);
    });
    screen.tap("btnContinue");
    ASSERT_TRUE(screen.waitUntil([this] { return !screen.isShown("hand0"); }));
    shot("variant-regrouping");
    EXPECT_TRUE(screen.showsText("正在进行分组"));
    EXPECT_TRUE(screen.waitFor("ready_btn"));
}

} // namespace
} // namespace landlord::test
