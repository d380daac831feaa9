#include "betting/brnn/Parts.h"
#include "core/ScoreText.h"
#include "tests/betting/CardBettingJourney.h"

#include <array>

namespace {

using namespace brnn_game;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kKind = 104;
constexpr int kSystem = 0xFFFF;

class HundredBull : public CardBettingJourney {
protected:
    // An areaLimit of 0 sets no cap, as a bet of 10,000 on one area passes with it. Without
    // systemBanker, bets are refused while kSystem holds the bank.
    static Bytes freeScene(int64_t areaLimit = 0, bool systemBanker = true)
    {
        return Bytes(46).u8(0, 5).u16(9, kSystem).u8(29, systemBanker).i64(30, 500'000).i64(38, areaLimit);
    }
    // A bet as the server reports it, with the chair in front. request() is the client's form of
    // it, which has no chair and is therefore two bytes shorter.
    static Bytes bet(int chair, int area, int64_t amount) { return Bytes(11).u16(0, chair).u8(2, area).i64(3, amount); }
    static Bytes request(int area, int64_t amount) { return Bytes(9).u8(0, area).i64(1, amount); }

    /// The banker has bull five; the areas have a joker's bull-bull, no bull, bull nine and bull one.
    static Bytes cards()
    {
        return Bytes::of({0x01, 0x02, 0x03, 0x04, 0x05, 0x41, 0x13, 0x17, 0x24, 0x12, 0x0D, 0x0C, 0x11,
                          0x22, 0x14, 0x1D, 0x1C, 0x1A, 0x15, 0x34, 0x0B, 0x2C, 0x2D, 0x31, 0x3B});
    }
    // The banker's result stands at 28 and the player's own at 48, as opposite numbers:
    // end(95'000) shows the banker at -95000.
    static Bytes end(int64_t own) { return Bytes(56).raw(1, cards().data()).i64(28, -own).i64(48, own); }
    static Bytes playingScene(int status, int64_t ownBet)
    {
        Bytes record = Bytes(184).i64(8, 12'300).i64(48, ownBet).raw(104, cards().data()).u16(129, 2);
        return record.u8(182, 7).u8(183, status);
    }

    // The limit is ten times what the player may stake, and 0 sets none. Sending this again with
    // no result in between keeps the bets already laid, which the limit tests build on.
    void startBetting(int banker = kSystem, int64_t bankerGold = 0, int64_t limit = 0)
    {
        sendGame(100, Bytes(19).u16(0, banker).i64(2, bankerGold).i64(10, limit).u8(18, 15));
    }
    void startFree() { sendGame(99, Bytes(1).u8(0, 5)); }
    // Chips count from 0 and areas from 1, hence the -1. Chips 0, 1 and 2 are worth 100, 1,000 and
    // 10,000.
    void tapBet(int chip, int area)
    {
        screen.tap(kTagFirstChip + chip);
        screen.tap(kTagFirstArea + area - 1);
    }
    void open(Tag button)
    {
        screen.tap(int(button));
        screen.advance(0.3);
    }
    // For notices without a button. The wait lets this one pass, so that the next check cannot
    // read it again.
    void expectReminder(const std::string& text)
    {
        EXPECT_EQ(popUpText(), text);
        screen.advance(1.5);
    }
    int enabledChips() const
    {
        return int(std::ranges::count_if(std::array{0, 1, 2, 3, 4},
                                         [this](int chip) { return isEnabled(kTagFirstChip + chip); }));
    }
    ptrdiff_t pictures(const std::string& name) const
    {
        return std::ranges::count(screen.pictures(), picturePath(name));
    }
};

TEST_F(HundredBull, RoundsAgainstTheDealerEndWithTheServersGold)
{
    sitDown(kKind);
    lookAt("hundred_free");
    for (int round = 0; round < 2; ++round) {
        // Otherwise sentGame(1) would still hold the first round's bets in the second.
        servers.clearReceived();
        ASSERT_TRUE(screen.waitForText("请下注"));
        tapBet(1, 1);
        tapBet(2, 3);
        tapBet(0, 3);
        screen.advance(8);
        lookAt("hundred_betting");
        EXPECT_THAT(sentGame(1), ElementsAre(request(1, 1'000), request(3, 10'000), request(3, 100)));

        ASSERT_TRUE(screen.waitFor(int(kTagResultPanel)));
        const std::string counted = screen.textOf(int(kTagOwnScore));
        ASSERT_TRUE(screen.waitForText("休息一下"));
        EXPECT_EQ(counted, getScoreString(servers.player().account.gold));
        EXPECT_FALSE(screen.isShown(int(kTagResultPanel)));
        EXPECT_EQ(pictures("im_gold") + pictures("im_card"), 0);
    }
    screen.pressBack();
    ASSERT_TRUE(reachesRoomList());
    EXPECT_EQ(HallDataMgr::getInstance().gold, servers.accounts().first().gold);
}

TEST_F(HundredBull, TheResultOpensTheHandsPaysAndEntersTheTrend)
{
    sitAtScriptedTable(kKind, {0, freeScene()});
    sendGame(106, Bytes(40).raw(0, std::vector<uint8_t>(40, 1)));
    // A round takes four bytes, one for each area, and 1 marks a win. Of these eleven rounds the
    // oldest, with its four wins, drops out of the ten that the panel shows, while the win at byte
    // 43 is in the newest and stays.
    sendGame(106, Bytes(44).raw(0, {1, 1, 1, 1}).u8(43, 1));
    startBetting();
    tapBet(2, 1);
    tapBet(1, 2);
    sendGame(101, bet(1, 3, 5'000));
    sendGame(102, end(95'000));
    EXPECT_EQ(enabledChips(), 0);
    screen.advance(3.9);
    EXPECT_EQ(pictures("im_card"), 25);
    EXPECT_EQ(pictures("im_frame"), 0);
    screen.advance(5.5);
    // Bull-bull pays tenfold, so 10,000 on area 1 brings 100,000. The banker's bull five takes
    // 1,000 on area 2 five times over. Together they make the 95,000 of the end record. Area 3
    // holds only another player's bet.
    EXPECT_EQ(screen.textOf(kTagFirstHandFrame + 1), "+" + getScoreString(100'000));
    EXPECT_EQ(screen.textOf(kTagFirstHandFrame + 2), "-5000");
    EXPECT_EQ(screen.textOf(kTagFirstHandFrame + 3), "没有下注");
    lookAt("hundred_hands");

    screen.advance(3.6);
    EXPECT_THAT(screen.textOf(int(kTagResultPanel)), HasSubstr("/9.50: doz系统 :-95000"));
    EXPECT_EQ(screen.textOf(int(kTagOwnScore)), getScoreString(1'095'000));
    lookAt("hundred_result");
    screen.tap("continue");
    open(kTagTrendButton);
    // One win is left from the history and this round adds two, on areas 1 and 3. Ten rounds of
    // four areas make 40 circles, so 37 are losses.
    EXPECT_EQ(pictures("im_win_circle"), 1 + 2);
    EXPECT_EQ(pictures("im_failure_circle"), 37);
    lookAt("hundred_trend");
}

TEST_F(HundredBull, EachLimitRefusesOnlyWhatExceedsIt)
{
    sitAtScriptedTable(kKind, {0, freeScene(11'000, false)});
    tapBet(1, 1);
    startBetting();
    tapBet(1, 1);
    EXPECT_EQ(popUpText(), "无人坐庄，不能下注");
    screen.tap("pop_ensure");

    startBetting(1, 10'000'000);
    EXPECT_EQ(enabledChips(), 3);
    // 10,000 and 1,000 fill the area's 11,000 exactly and pass, but 100 more is refused.
    tapBet(2, 1);
    tapBet(1, 1);
    tapBet(0, 1);
    expectReminder("已超过该区域最大下注值");

    // The banker must cover tenfold wins, so 125,000 allow 12,500 in all. With the 11,000 from
    // before, the first 1,000 makes 12,000 and the second would make 13,000. The remaining 500
    // suffice for the 100 chip alone, until another player's 600 uses them up.
    startBetting(1, 125'000);
    tapBet(1, 2);
    tapBet(1, 2);
    expectReminder("总下注已超过庄家下注上限");
    EXPECT_EQ(enabledChips(), 1);
    sendGame(101, bet(2, 4, 600));
    EXPECT_EQ(enabledChips(), 0);

    // A tenth of 121,000 is 12,100: the 12,000 already staked and this 100. Meeting the limit
    // exactly is allowed, but then no chip is left.
    startBetting(1, 10'000'000, 121'000);
    tapBet(0, 3);
    EXPECT_EQ(enabledChips(), 0);
    EXPECT_THAT(sentGame(1), ElementsAre(request(1, 10'000), request(1, 1'000), request(2, 1'000), request(3, 100)));

    // The server hands back the 1,000 on area 2, so its label goes and the stakes fall from 12,100
    // to 11,100.
    sendGame(107, bet(0, 2, 1'000));
    EXPECT_FALSE(screen.isShown(kTagFirstOwnBet + 1));
    EXPECT_EQ(screen.textOf(int(kTagOwnScore)), getScoreString(1'000'000 - 11'100));
}

TEST_F(HundredBull, ABetAboveThePersonalLimitIsRefused)
{
    sitAtScriptedTable(kKind, {100, playingScene(100, 0)});
    startBetting();
    // The limit of 10,000 at offset 80 allows a stake of 1,000, which this scene says is already
    // laid. Even the smallest chip is then too much.
    send(Line::Room, 100, 101, playingScene(100, 1'000).i64(80, 10'000));
    tapBet(0, 1);
    expectReminder("已超过个人最大下注值");
    EXPECT_TRUE(sentGame(1).empty());
}

TEST_F(HundredBull, ThePlayerAppliesForTheBankHoldsItAndGivesItUp)
{
    sitDown(kKind);
    sendGame(103, Bytes(2).u16(0, 3));
    sendGame(103, Bytes(2).u16(0, 3));
    open(kTagBankerButton);
    screen.tap("apply");
    lookAt("hundred_bankers");
    EXPECT_EQ(pictures("im_sz_frame"), 3);
    screen.tap("withdraw");
    // Withdrawing an application and giving up the bank both go out as message 3. The count
    // reaches two only in the rest phase below, so the attempt refused during betting sent
    // nothing.
    EXPECT_EQ(sentGame(3).size(), 1U);
    open(kTagBankerButton);
    screen.tap("apply");
    screen.tap("close");

    // The button's picture tells the player's role: bt_sz_2_0 while holding the bank, bt_sz_0_0
    // while someone else does.
    ASSERT_TRUE(screen.waitUntil([this] { return pictures("bt_sz_2_0") == 1; }));
    EXPECT_THAT(screen.textOf(int(kTagBankerName)), HasSubstr(servers.player().account.nick));
    ASSERT_TRUE(screen.waitForText("请下注"));
    EXPECT_EQ(enabledChips(), 0);
    screen.tap(int(kTagBankerButton));
    EXPECT_EQ(popUpText(), "只有在休息状态下，才能下庄");
    screen.tap("pop_ensure");
    ASSERT_TRUE(screen.waitFor(int(kTagResultPanel)));
    ASSERT_TRUE(screen.waitForText("休息一下"));
    screen.tap(int(kTagBankerButton));
    EXPECT_EQ(sentGame(3).size(), 2U);
    EXPECT_EQ(screen.textOf(int(kTagBankerName)), "doz系统");

    sendGame(104, Bytes(10).u16(0, servers.player().chair).i64(2, 400'000));
    EXPECT_EQ(pictures("bt_sz_2_0"), 1);
    sendGame(104, Bytes(10).u16(0, servers.player().chair + 2).i64(2, 7'777));
    EXPECT_EQ(pictures("bt_sz_0_0"), 1);
    EXPECT_EQ(screen.textOf(int(kTagBankerScore)), "7777");
    open(kTagBankerButton);
    EXPECT_FALSE(isEnabled("apply"));
}

TEST_F(HundredBull, ARunningGameIsRestored)
{
    sitAtScriptedTable(kKind, {100, playingScene(100, 300)});
    EXPECT_EQ(screen.textOf(int(kTagFirstAreaTotal)), "1.23万");
    EXPECT_EQ(screen.textOf(int(kTagFirstOwnBet)), "300");
    EXPECT_EQ(pictures("im_gold"), 3 + 4 + 3);
    // The amounts lie above the coins heaped on their areas.
    const auto drawn = screen.all<engine::Node>();
    const auto drawnAt = [&drawn](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    for (const engine::Sprite* coin : screen.all<engine::Sprite>()) {
        if (coin->pictureName() != picturePath("im_gold"))
            continue;
        EXPECT_LT(drawnAt(coin), drawnAt(screen.find(int(kTagFirstAreaTotal))));
        EXPECT_LT(drawnAt(coin), drawnAt(screen.find(int(kTagFirstOwnBet))));
    }
    screen.tap(int(kTagReturn));
    EXPECT_THAT(*popUpText(), HasSubstr("强行退出"));
    screen.tap("pop_cancel");

    // The round moves on to its result, where the 300 on area 1 win tenfold.
    send(Line::Room, 100, 100, Bytes(2).u8(0, 101));
    send(Line::Room, 100, 101, playingScene(101, 300));
    EXPECT_EQ(screen.textOf(kTagFirstHandFrame + 1), "+3000");
    stayInBackground(2);
    EXPECT_EQ(pictures("im_card"), 0);

    send(Line::Room, 100, 101, playingScene(101, 0));
    EXPECT_EQ(screen.textOf(int(kTagCountdownNumber)), "12");
    EXPECT_EQ(pictures("im_card"), 0);
}

TEST_F(HundredBull, ThePanelsShowUsersSendMessagesAndFollowThePhase)
{
    servers.accounts().first().bankEnabled = true;
    sitAtScriptedTable(kKind, {0, freeScene()});
    open(kTagPlayersButton);
    const auto players = servers.table().players();
    const auto* richest = std::ranges::max(players, {}, [](const auto* player) { return player->account.gold; });
    EXPECT_THAT(screen.textOf(int(kTagPlayersPanel)), HasSubstr(getScoreString(richest->account.gold)));
    lookAt("hundred_players");
    screen.tap("close");
    open(kTagBankerHeadButton);
    EXPECT_THAT(screen.textOf(int(kTagSmallPanel)), HasSubstr("doz系统 000000 女 888.8万"));
    // The values stand at fixed places after their captions, within the box of a caption's wide colon.
    static constexpr std::array<support::LookAllowance, 3> kValuesAfterColons{
        {{"昵称：", "doz系统"}, {"性别：", "女"}, {"携带游戏币：", "888.8万"}}};
    lookAt("hundred_user", kValuesAfterColons);
    screen.tap(engine::Vec2(20, 320));

    // Forty letters are the most that may be sent. The empty refusal matches even when there is no
    // pop-up, so it is the single record checked below that proves acceptance.
    for (const auto& [length, refusal] : {std::pair(0, "不能为空"), {41, "不能超过40个字"}, {40, ""}}) {
        open(kTagHornButton);
        screen.fill("text", std::string(length, 'a'));
        lookAt("hundred_horn");
        screen.tap("send");
        EXPECT_THAT(popUpText().value_or(""), HasSubstr(refusal));
        if (popUpText())
            screen.tap("pop_ensure");
    }
    EXPECT_THAT(sent(Line::Room, 3, 305),
                ElementsAre(Bytes(263).u8(0, 4).u16(1, 19).u32(3, 0xFFFFFF).text(7, 128, std::string(40, 'a'))));
    const engine::Node* line = screen.find("horn_line");
    ASSERT_TRUE(line);
    const float entrance = line->position().x;
    screen.advance(2);
    EXPECT_LT(line->position().x, entrance);

    startFree();
    // The bank panel stays open while the phase changes, so its save button must switch off by
    // itself once betting begins.
    open(kTagBankButton);
    EXPECT_TRUE(isEnabled("Button_save"));
    startBetting();
    EXPECT_FALSE(isEnabled("Button_save"));
}

TEST_F(HundredBull, TheBankersGoldFollowsTheRounds)
{
    sitDown(kKind);
    const auto bankerName = [this] { return screen.textOf(int(kTagBankerName)); };
    ASSERT_TRUE(screen.waitUntil([&] { return bankerName() != "doz系统"; }));
    const standin::Player* banker = nullptr;
    for (const standin::Player* player : servers.table().players()) {
        if (player->robot && bankerName().find(player->account.nick) != std::string::npos)
            banker = player;
    }
    ASSERT_TRUE(banker);
    for (int round = 0; round < 2; ++round) {
        // A whole round passes between this reading and the comparison. The last wait is needed
        // because the record that opens the betting brings the banker's new gold.
        const int64_t before = banker->account.gold;
        ASSERT_TRUE(screen.waitForText("请下注"));
        ASSERT_TRUE(screen.waitForText("休息一下"));
        ASSERT_TRUE(screen.waitForText("请下注"));
        EXPECT_NE(banker->account.gold, before);
        EXPECT_EQ(screen.textOf(int(kTagBankerScore)), getScoreString(banker->account.gold));
    }
}

TEST_F(HundredBull, ABankerWhosePurseFallsBelowTheMinimumIsStoodDown)
{
    servers.accounts().first().gold = 505'000;
    sitDown(kKind);
    open(kTagBankerButton);
    screen.tap("apply");
    screen.tap("close");
    ASSERT_TRUE(screen.waitUntil([this] { return pictures("bt_sz_2_0") == 1; }));
    // The message has to be paid for during the rest, since the banker is stood down by the time
    // the next betting opens.
    ASSERT_TRUE(screen.showsText("休息一下"));

    // The loudspeaker costs 10,000 of the 500,000 that the bank needs.
    open(kTagHornButton);
    screen.fill("text", "大家好");
    screen.tap("send");
    screen.advance(0.5);
    EXPECT_EQ(servers.player().account.gold, 495'000);
    EXPECT_EQ(screen.textOf(int(kTagOwnScore)), getScoreString(495'000));
    ASSERT_TRUE(screen.waitForText("请下注"));
    EXPECT_EQ(pictures("bt_sz_0_0"), 1);
    EXPECT_THAT(screen.textOf(int(kTagBankerName)), testing::Not(HasSubstr(servers.player().account.nick)));
}

TEST_F(HundredBull, DamagedRecordsChangeNothing)
{
    sitAtScriptedTable(kKind, {0, freeScene()});
    startBetting();
    // These records are too short, name a chair, area, card or amount out of range, or do not fit
    // the state. INT64_MAX would overflow a sum, and INT64_MIN has no positive counterpart. Chair
    // 0 is the player's own, whose bets were counted when tapped, so a report of one must not
    // count again. The last entry returns a bet that was never laid.
    expectIgnored({{99, {}},
                   {100, Bytes(18)},
                   {100, Bytes(19).u16(0, 100)},
                   {101, bet(0, 1, 100)},
                   {101, bet(1, 0, 100)},
                   {101, bet(1, 5, 100)},
                   {101, bet(1, 1, -100)},
                   {101, bet(1, 1, INT64_MAX)},
                   {102, end(0).slice(0, 55)},
                   {102, end(0).u8(9, 0x4E)},
                   {102, end(0).i64(48, INT64_MIN)},
                   {104, Bytes(9)},
                   {107, bet(0, 9, 100)},
                   {107, bet(0, 1, 100)}});
}

} // namespace
