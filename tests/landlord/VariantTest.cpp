#include "DataMgrSrc/HallDataMgr.h"
#include "HLRivOrIdi/GameSceneUI/Protocol.h"
#include "engine/Audio.h"
#include "tests/landlord/LandlordJourney.h"

namespace landlord::test {
namespace {

constexpr uint8_t kYes = 1;
constexpr uint8_t kNo = 2;
const Cards kShownHand = cards("44 55 66 77 88 TT QQQ AA", 1);

// Nine header bytes and the 17 cards of kHand fill the 26 exactly. The 3 at offset 4 is the first
// factor of the multiple, which reads 3 until someone shows or robs.
Bytes dealt(int current)
{
    return Bytes(26).u16(0, current).u16(2, current).u16(4, 3).raw(9, kHand);
}

Bytes called(int chair, int answer, int current)
{
    return Bytes(5).u16(0, current).u16(2, chair).u8(4, answer);
}

// The factor at offset 0 is a running total, not a step: it is sent as 2 and later as 4, and the
// newest value replaces the last.
Bytes robbed(int chair, int answer, int current, int times, int banker)
{
    return Bytes(9).u16(0, times).u16(2, banker).u16(4, current).u16(6, chair).u8(8, answer);
}

// Offset 4 holds the factor of the bottom cards, here 2, and the byte at 9 picks their picture,
// backcard_4.png. The last three bytes tell by chair who may double.
Bytes banker(int chair, bool ownMayDouble = true)
{
    return Bytes(13).u16(0, chair).u16(2, chair).u16(4, 2).raw(6, kBottom).u8(9, 4).raw(10, {1, ownMayDouble, 1});
}

Bytes doubled(int chair, int answer)
{
    return Bytes(3).u16(0, chair).u8(2, answer);
}

Bytes shown(int chair, int times, const Cards& cards)
{
    return Bytes(7).u16(2, times).u16(4, chair).u8(6, cards.size()).append(Bytes::of(cards));
}

// Own hand at 43 and one shown hand at 60 end exactly at 77. The flag at 22 says that chair 2
// shows its cards; with chair 0 flagged as well, the same 77 bytes are ignored. Factors 3 and 5
// give the multiple 15.
Bytes callingScene()
{
    Bytes record = Bytes(77).u8(0, 4).u16(14, kOwn).array(16, 2, {3, 5}).raw(20, {0, 0, 1}).raw(23, {kNo, 0, 0});
    return record.raw(43, kHand).raw(60, kShownHand);
}

// The byte at 1 is time already used: 6 leaves 24 of 30 seconds on the clock. The 9 and 11 in the
// two scenes below likewise leave 21 and 19.
Bytes robbingScene()
{
    return Bytes(87).u8(1, 6).u16(16, kOwn).array(18, 2, {3, 1, 2}).raw(30, {kYes, 0, kNo}).raw(53, kHand);
}

// Factors 3, 1, 2 and 2 make 12, and the landlord in chair 2 has doubled, so the multiple is 24
// while ownAnswer is 0 and 48 once it is kYes.
Bytes doublingScene(uint8_t ownAnswer)
{
    Bytes record = Bytes(100).u8(2, 9).u16(10, kNext).array(14, 2, {3, 1, 2, 2}).raw(31, {0, ownAnswer, kYes});
    return record.raw(34, kBottom).raw(37, {17, 17, 20}).raw(60, kHand);
}

/// A bomb of the previous chair lies on the table.
Bytes playingScene()
{
    // A zero factor counts as one, so 3, 1, 1, 2, 2 and 0 make 12.
    Bytes record = Bytes(128).u8(5, 11).u16(10, kNext).u16(12, kOwn).array(14, 2, {3, 1, 1, 2, 2, 0});
    record.u16(39, kPrevious).u8(41, 4).raw(42, cards("QQQQ"));
    return record.raw(62, kBottom).raw(65, {6, 17, 14}).raw(88, kHand);
}

class VariantLandlord : public LandlordJourney {
protected:
    // Takes the short way into play: no one calls or robs, the landlord is simply announced and
    // moves first. For a player against the landlord the multiple is then 3 for the deal times 2
    // for the bottom cards, so 6.
    void startPlaying(int landlord)
    {
        sitAtScriptedTable(kVariant);
        sendGame(100, dealt(landlord));
        sendGame(102, banker(landlord));
        sendGame(108, Bytes(4).u16(0, landlord).u16(2, landlord));
        screen.advance(1.1);
    }

    std::string multiple() { return screen.textOf("gamecall_text"); }
};

// The multiple is the product of the factors, doubled for a chair that doubled and again for an
// opponent who did. The landlord plays against two, so the results against both are added.
TEST(VariantMultiple, CountsEachOpponentAndDoesNotWrap)
{
    using hlland_game::Answer;
    hlland_game::tagGameDoubleInfo info;
    info.times = {3, 0, 2, 1, 1, 1, 1};
    EXPECT_EQ(info.multiple(1, kNoChair), 6u);
    EXPECT_EQ(info.multiple(1, 1), 12u);
    // Chairs 0 and 2 doubled. Landlord 1 gets 12 + 12 = 24; chair 1 against landlord 0 gets 6 * 2
    // = 12; landlord 0 gets 6 * 2 against chair 1 and 6 * 2 * 2 against chair 2, so 36.
    info.doubled = {Answer::Yes, Answer::No, Answer::Yes};
    EXPECT_EQ(info.multiple(1, 1), 24u);
    EXPECT_EQ(info.multiple(1, 0), 12u);
    EXPECT_EQ(info.multiple(0, 0), 36u);
    // The factors make 2 to the 36th, times 4 because chairs 2 and 0 both doubled, which needs
    // more than 32 bits.
    info.times = {4096, 4096, 4096, 1, 1, 1, 1};
    EXPECT_EQ(info.multiple(2, 0), 1ull << 38);
}

TEST_F(VariantLandlord, PlaysTwoRoundsAgainstTheRobotsAndLeaves)
{
    // The player's answer to whatever playRound comes upon; a button is tapped only while it is on
    // offer, so a round may skip any of the three questions.
    const auto agree = [this] {
        for (const char* button : {"call_btn", "rod_btn", "double_btn"})
            if (isOffered(button))
                screen.tap(button);
    };
    sitDown(kVariant, standin::kOpenRoom, kOwn);
    const auto missingSounds =
        engine::audio().onPlay([](const auto& sound) { EXPECT_TRUE(sound.found) << sound.file; });
    shot("variant-free");
    screen.tap("ready_btn");
    for (int round = 0; round < 2; ++round) {
        const int64_t before = servers.accounts().first().gold;
        playRound(agree);
        const int64_t change = servers.accounts().first().gold - before;
        EXPECT_EQ(std::stoll(screen.textOf("user1Coin")), change);
        const int64_t stake = std::stoll(multiple()) * servers.roomInfo(kVariant).cellScore;
        EXPECT_THAT(std::abs(change), testing::AnyOf(stake, 2 * stake)) << "a spring doubles it once more";
        if (round == 0) {
            shot("variant-result");
            screen.tap("btnValidStart");
            EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({0})));
            EXPECT_TRUE(screen.waitUntil([this] { return screen.showsPicture("txt_mingpaikaishi.png"); }));
            EXPECT_FALSE(screen.isShown("valid_btn"));
            shot("variant-deal");
        }
    }
    screen.tap("btnClose");
    screen.advance(1.5);
    shot("variant-left-cards");
    EXPECT_TRUE(isOffered("chtable_btn"));
    screen.tap("back_btn");
    expectLobby();
}

TEST_F(VariantLandlord, CallsRobsShowsAndDoubles)
{
    sitAtScriptedTable(kVariant);
    sendGame(100, dealt(kOwn));
    ASSERT_TRUE(screen.waitFor("call_btn"));
    EXPECT_EQ(clock(0), "31");
    EXPECT_EQ(multiple(), "3");
    EXPECT_FALSE(screen.isShown("chtable_btn"));
    shot("variant-calling");
    screen.tap("call_btn");
    screen.tap("valid_btn");
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes::of({kYes})));
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({17})));

    sendGame(101, called(kOwn, kYes, kNobody));
    sendGame(105, shown(kNext, 2, kShownHand));
    sendGame(103, robbed(kNext, kYes, kPrevious, 2, kOwn));
    sendGame(103, robbed(kPrevious, kNo, kOwn, 2, kNext));
    screen.advance(1.2);
    shot("variant-robbing");
    EXPECT_EQ(hand(1).cards(), kShownHand);
    EXPECT_EQ(tip(1) + " " + tip(2), "game_rodbanker.png game_norodbanker.png");
    EXPECT_EQ(multiple(), "12");
    screen.tap("rod_btn");
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({kYes})));

    sendGame(103, robbed(kOwn, kYes, kNobody, 4, kOwn));
    sendGame(102, banker(kOwn));
    sendGame(104, doubled(kNext, kYes));
    screen.advance(0.5);
    shot("variant-doubling");
    EXPECT_EQ(hand().getHandCardCount(), 20u);
    expectHandOnFelt();
    EXPECT_TRUE(screen.showsPicture("backcard_4.png"));
    EXPECT_EQ(screen.textOf("backtime_atlas"), "2");
    // Factors 3 * 2 * 4 * 2 make 48. The landlord plays for 48 * 2 against the chair that doubled
    // and 48 against the other, 144 in all; the landlord's own double makes it 288.
    EXPECT_EQ(multiple(), "144");
    screen.tap("double_btn");
    sendGame(104, doubled(kOwn, kYes));
    EXPECT_EQ(multiple(), "288");

    // A trustee finds no question open.
    screen.tap("tru_btn");
    EXPECT_THAT(sentGame(2), SizeIs(1));
    EXPECT_THAT(sentGame(3), SizeIs(1));
    EXPECT_THAT(sentGame(4), ElementsAre(Bytes::of({kYes})));
}

TEST_F(VariantLandlord, ATimeOutHandsEveryQuestionToTheTrustee)
{
    sitAtScriptedTable(kVariant);
    sendGame(100, dealt(kOwn));
    // A hand that is shown during the deal ends it, but the first call is still due.
    sendGame(105, shown(kNext, 2, kShownHand));
    EXPECT_TRUE(isOffered("nocall_btn"));
    EXPECT_EQ(hand().cards(), kHand);
    screen.advance(31.1);
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes::of({kNo})));

    // The time-out above left the trustee in charge, so this question is answered with no time
    // passing.
    sendGame(103, robbed(kPrevious, kYes, kOwn, 2, kPrevious));
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({kNo})));
    // Own chair may not double, so no button shows and the trustee keeps still; the No goes out
    // only when the 30 seconds are over.
    sendGame(102, banker(kPrevious, false));
    EXPECT_FALSE(isOffered("double_btn"));
    EXPECT_THAT(sentGame(4), IsEmpty());
    screen.advance(30.1);
    EXPECT_THAT(sentGame(4), ElementsAre(Bytes::of({kNo})));

    // Nothing beats both jokers, so the trustee passes with an empty request; against a single ace
    // it plays a 2.
    sendGame(106, played(kPrevious, kOwn, cards("wW")));
    EXPECT_THAT(sentGame(6), ElementsAre(Bytes()));
    sendGame(106, played(kPrevious, kOwn, cards("A", 3)));
    EXPECT_THAT(sentGame(5), ElementsAre(ownPlay(cards("2"))));
}

TEST_F(VariantLandlord, CompletesSelectionsAndCountsBombs)
{
    startPlaying(kNext);
    sendGame(105, shown(kNext, 1, sortedCards(cards("44 55 66 77 88 TT QQQ AA 22 w", 1))));
    sendGame(106, played(kNext, kPrevious, cards("55", 1)));
    sendGame(106, played(kPrevious, kOwn, cards("TT", 3)));
    EXPECT_EQ(ranks(hand(1).cards()), "w22AAQQQTT88776644");
    // One tapped card is completed to fit the table: a jack becomes a pair that beats the tens.
    tapCards(cards("J"));
    EXPECT_EQ(raised(), "JJ");
    shot("variant-playing");
    screen.tap("pass_btn");

    sendGame(107, passed(kPrevious, kOwn, true));
    // The table is free now, so 4 and 5 grow into a seven-card straight. The tap on the felt then
    // drops it, so that only the kings are played.
    tapCards(cards("45"));
    EXPECT_EQ(raised(), "9876543");
    screen.tap(engine::Vec2(568, 480));
    dragOver(cards("KKKK").front(), cards("KKKK").back());
    // Picking a bomb leaves the multiple alone; it goes from 6 to 12 with the server's play
    // record.
    EXPECT_EQ(multiple(), "6");
    screen.tap("showcard_btn");
    EXPECT_THAT(sentGame(5), ElementsAre(ownPlay(cards("KKKK"))));
    sendGame(106, played(kOwn, kNext, cards("KKKK")));
    EXPECT_EQ(multiple(), "12");
    screen.advance(2);
    shot("variant-own-play");
}

TEST_F(VariantLandlord, AnAntiSpringPrecedesTheResult)
{
    startPlaying(kNext);
    // Scores go by chair, so chair 2 lands in user2Coin, while its two leftover cards appear in
    // hand(1), the next seat. The counts at 37 say how many of the cards from 40 on belong to each
    // chair.
    Bytes over = Bytes(42).array(4, 8, {0, 123'456'789, -1'234'567}).u8(31, 1).u8(32, 1).raw(37, {0, 0, 2});
    sendGame(109, over.raw(40, cards("Q5", 2)));
    shot("variant-spring");
    EXPECT_TRUE(screen.showsPicture("txt_fanchuntian.png"));
    EXPECT_FALSE(screen.isShown("btnContinue"));
    screen.advance(0.6);
    EXPECT_TRUE(screen.showsPicture("gameend_2_pic.png"));
    EXPECT_EQ(screen.textOf("user1Coin") + " " + screen.textOf("user2Coin"), "+12345... -1234567");
    EXPECT_EQ(screen.find("user1Coin")->color(), (engine::Color{27, 255, 66}));
    EXPECT_EQ(screen.find("user0Coin")->color(), (engine::Color{254, 232, 51}));
    EXPECT_EQ(ranks(hand(1).cards()), "Q5");
}

TEST_F(VariantLandlord, RestoresEveryPhase)
{
    servers.silenceDealer(kVariant, {100, callingScene()}, 3);
    sitDown(kVariant, standin::kOpenRoom, kOwn);
    EXPECT_TRUE(isOffered("call_btn") && isOffered("valid_btn"));
    EXPECT_EQ(multiple(), "15");
    EXPECT_EQ(tip(2), "game_tips_callscore0.png");
    EXPECT_EQ(hand(1).cards(), kShownHand);
    EXPECT_EQ(hand(2).cards(), Cards(17, kNoCard));

    restore(101, robbingScene());
    EXPECT_TRUE(isOffered("rod_btn") && !isOffered("call_btn"));
    EXPECT_EQ(clock(0) + " " + multiple(), "24 6");
    EXPECT_EQ(tip(1) + " " + tip(2), "game_norodbanker.png game_rodbanker.png");

    restore(102, doublingScene(0));
    EXPECT_TRUE(isOffered("double_btn") && isOffered("nodouble_btn"));
    EXPECT_EQ(clock(0) + " " + multiple(), "21 24");
    restore(102, doublingScene(kYes));
    EXPECT_FALSE(screen.isShown("addscore_control"));
    EXPECT_EQ(multiple(), "48");

    restore(103, playingScene());
    EXPECT_EQ(clock(0) + " " + multiple(), "19 12");
    EXPECT_EQ(screen.textOf("hand1") + " " + screen.textOf("hand2") + " " + trick(2), "14 6 QQQQ");
    EXPECT_TRUE(screen.showsPicture("backcard_4.png") && screen.showsPicture("game_role11.png"));
    EXPECT_FALSE(screen.isShown("valid_btn"));
    screen.tap("suggest_btn");
    EXPECT_EQ(raised(), "KKKK");
}

TEST_F(VariantLandlord, StaysReadyWhenTheRoomLogsItOnAgain)
{
    servers.silenceDealer(kVariant, {0, Bytes(4).i32(0, 50)}, 3);
    sitDown(kVariant, standin::kOpenRoom, kOwn);
    screen.tap("ready_btn");
    settle();
    // The logon record comes again only after the ready request has settled; the table must not
    // offer its start buttons a second time.
    send(Line::Room, 1, 102, Bytes());
    settle();
    EXPECT_TRUE(screen.isShown("ready0"));
    EXPECT_FALSE(isOffered("ready_btn") || isOffered("validstart_btn"));
    EXPECT_EQ(clock(0), "");
}

TEST_F(VariantLandlord, ABadRecordChangesNothing)
{
    startPlaying(kPrevious);
    // The first list holds messages for a running round, the second whole scenes. Among the breaks
    // are a length one byte short, a chair 3, an answer of 3 and a count above 20 cards.
    expectIgnored({{100, dealt(kOwn).slice(0, 25)},
                   {100, dealt(kOwn).u8(9, 0)},
                   {101, called(3, kYes, kOwn)},
                   {101, called(kNext, 3, kOwn)},
                   {102, banker(3)},
                   {102, banker(kOwn).slice(0, 12)},
                   {103, robbed(kNext, kYes, kOwn, 2, 9)},
                   {104, doubled(3, kYes)},
                   {104, doubled(kNobody, kYes)},
                   {105, shown(kNext, 2, kShownHand).u8(6, 21)},
                   {105, shown(kNext, 2, kShownHand).slice(0, 23)},
                   {106, played(kNext, kOwn, {0x5F})},
                   {107, passed(kNext, kOwn).slice(0, 4)},
                   {108, Bytes(4).u16(2, 3)},
                   {109, Bytes(94).u8(38, 200)},
                   {109, Bytes(39)}},
                  {{100, callingScene().slice(0, 76)},
                   {100, callingScene().u8(20, 1)},
                   {101, robbingScene().u8(30, 3)},
                   {102, doublingScene(0).u16(10, kNobody)},
                   {102, doublingScene(0).u8(37, 21)},
                   {103, playingScene().u8(41, 21)},
                   {103, playingScene().slice(0, 127)}});
}

TEST_F(VariantLandlord, BarsChatAndPanels)
{
    servers.accounts().first().gold = 1'234'567'890;
    sitDown(kVariant, standin::kOpenRoom, kOwn);
    // Written straight into the shared data; the status record sent next is what brings them to
    // the bars.
    HallDataMgr::getInstance().levelInfo = {.level = 7, .experience = 30, .nextExperience = 0};
    HallDataMgr::getInstance().bean = 123456.78;
    servers.room(kVariant).announceStatus(servers.player());
    settle();
    EXPECT_EQ(screen.textOf("jinbicount") + " " + screen.textOf("doucount"), "1234567/// 123456///");
    EXPECT_EQ(screen.textOf("level_label") + " " + screen.textOf("exp_label"), "7 30/0");

    screen.tap("seat2/head");
    shot("variant-player");
    EXPECT_TRUE(screen.showsText(std::to_string(servers.table().at(kPrevious)->account.gameId)));
    screen.tap(engine::Vec2(1100, 100));
    screen.advance(0.6);

    screen.tap("top_switch");
    screen.advance(0.5);
    EXPECT_GE(screen.find("menu_holder")->worldBox().y, 640);
    screen.tap("top_switch");
    screen.advance(0.5);
    screen.tap("chat_btn");
    shot("variant-chat");
    screen.tapText("祝大家好运连连！");
    EXPECT_THAT(sent(Line::Room, 100, 10), SizeIs(1));
    shot("variant-bubble");
    EXPECT_TRUE(screen.isShown("seat0/chat_bg"));
    send(Line::Room, 100, 11, Bytes(6).u16(0, 3).u32(2, servers.table().at(kNext)->account.userId));
    EXPECT_EQ(screen.find<engine::Sprite>("seat1/chat_face")->position(), engine::Vec2(60, 42));
    EXPECT_EQ(screen.find("seat1/chat_bg")->size(), engine::Size(120, 70));
}

} // namespace
} // namespace landlord::test
