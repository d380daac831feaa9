/*
 * Plays the classic landlord game through its screen and checks what the player sees as well as
 * what goes to the server. Most tests silence the table's dealer, feed in binary records built by
 * the helpers below, then tap or drag and compare the answers that were sent; the others play
 * against a running dealer. Records build on each other, so a deal comes before the landlord is
 * named, and later plays count down from the hands left by earlier ones. Records name chairs while
 * the screen counts directions from the own seat: with the player on chair 1, chair 2 is direction
 * 1 and chair 0 is direction 2.
 */
#include "DataMgrSrc/GameDataMgr.h"
#include "table/landlord/TableCards.h"
#include "tests/landlord/LandlordJourney.h"
#include "tests/support/Sight.h"

namespace landlord::test {
namespace {

Bytes dealt(int first)
{
    // The 17 cards of kHand fill bytes 6 to 22, which is exactly the end of the record.
    return Bytes(23).u16(0, first).u16(2, first).raw(6, kHand);
}

Bytes called(int chair, int score, int current)
{
    // A score of 255 is a pass and shows as such, while 4 is refused as out of range.
    return Bytes(6).u16(0, current).u16(2, chair).u8(5, score);
}

Bytes banker(int chair, int score)
{
    // The three bottom cards take bytes 5 to 7 and end the record.
    return Bytes(8).u16(0, chair).u16(2, chair).u8(4, score).raw(5, kBottom);
}

Bytes callingScene()
{
    // Bids stand by chair from byte 11: chair 0 has bid 2, chair 1 has not bid yet, and chair 2
    // has passed with 255. Byte 1 fits the seconds already gone, as 30 - 12 gives the 18 on the
    // restored clock.
    return Bytes(31).u8(1, 12).i32(4, 70).u16(8, kOwn).raw(11, {2, 0, 255}).raw(14, kHand);
}

/// The previous chair is the landlord and has just played a pair of tens.
Bytes playingScene()
{
    // Here the seconds gone are in byte 0, and 30 - 8 gives the 22 on the restored clock. Byte 9
    // holds the landlord, byte 11 the chair to move and byte 14 the chair that played last.
    Bytes record = Bytes(63).u8(0, 8).i32(4, 70).u16(9, kPrevious).u16(11, kOwn).u8(13, 2).u16(14, kPrevious);
    // The last play has 20 bytes from 17 on and the hand 20 from 40 on, so shorter sets leave the
    // rest of their field unused. The card counts from byte 60 go by chair: 12, 17 and 9.
    return record.u8(16, 2).raw(17, cards("TT")).raw(37, kBottom).raw(40, kHand).raw(60, {12, 17, 9});
}

class ClassicLandlord : public LandlordJourney {
protected:
    // Names the landlord straight after the deal, which cuts the dealing animation short, and sets
    // the score to 2. The landlord then holds 20 cards and the others 17.
    void startPlaying(int landlord)
    {
        sitAtScriptedTable(kClassic);
        sendGame(100, dealt(landlord));
        sendGame(102, banker(landlord, 2));
        screen.advance(0.6);
    }

    // Runs on every step of playRound, so it must do nothing while no bid is asked for. A rival's
    // bid of 2 takes score_btn3 away but leaves score_btn1, which is why that one is both the test
    // for the question and the fallback.
    void bid()
    {
        if (isOffered("score_btn1"))
            screen.tap(isOffered("score_btn3") ? "score_btn3" : "score_btn1");
    }
};

TEST_F(ClassicLandlord, PlaysTwoRoundsAgainstTheRobotsAndLeaves)
{
    sitDown(kClassic, standin::kOpenRoom, kOwn);
    shot("classic-free");
    screen.tap("ready_btn");
    for (int round = 0; round < 2; ++round) {
        // Gold is read from the server's account before and after the round, so the coins on the
        // result are checked against what was really booked.
        const int64_t before = servers.accounts().first().gold;
        playRound([this] { bid(); });
        const int64_t gold = servers.accounts().first().gold;
        // std::stoll accepts the plus sign that the result puts before a gain.
        EXPECT_EQ(std::stoll(screen.textOf("user1Coin")), gold - before);
        EXPECT_EQ(screen.textOf("score_atlas"), std::to_string(gold));
        if (round == 0) {
            shot("classic-result");
            screen.tap("btnContinue");
            EXPECT_FALSE(GameDataMgr::getInstance().getEnterAntiCheat());
            // The next round must not show the cards that the result laid open. Each also holds
            // for an empty hand.
            EXPECT_THAT(hand(1).cards(), testing::Each(kNoCard));
        }
    }
    screen.tap("btnClose");
    shot("classic-left-cards");
    screen.pressBack();
    // Byte 4 stays zero here because the round is over; leaving during a round sets it to 1.
    EXPECT_THAT(sent(Line::Room, 3, 4), ElementsAre(Bytes(5).u16(2, kOwn)));
    expectLobby();
}

TEST_F(ClassicLandlord, DealsAndThenOffersOnlyHigherBids)
{
    sitAtScriptedTable(kClassic);
    // The 50 comes from the opening scene that sitAtScriptedTable hands to the silenced dealer.
    EXPECT_EQ(screen.textOf("dizhu_atlas"), "50");
    sendGame(100, dealt(kNext));
    screen.advance(2.6);
    lookAt("classic-deal");
    // Cards that are still being dealt must not react to a tap, and the clock must not run yet.
    tapCards({kHand[0]});
    EXPECT_EQ(raised(), "");
    EXPECT_EQ(clock(1), "");

    screen.advance(1.3);
    EXPECT_EQ(clock(1), "30");
    EXPECT_TRUE(screen.showsPicture("game_tips_01.png"));
    EXPECT_EQ(hand().cards(), kHand);
    // Seventeen cards leave 16 gaps, and from -425 to 375 that makes 50 units for each.
    EXPECT_EQ(hand().sprites().front()->position(), engine::Vec2(-425, 35));
    EXPECT_EQ(hand().sprites().back()->position(), engine::Vec2(375, 35));
    EXPECT_EQ(screen.textOf("hand1"), "17");

    sendGame(101, called(kNext, 255, kPrevious));
    sendGame(101, called(kPrevious, 2, kOwn));
    shot("classic-calling");
    EXPECT_EQ(tip(1), "game_tips_callscore0.png");
    EXPECT_EQ(tip(2), "call_point_17.png");
    EXPECT_FALSE(isOffered("score_btn2") || isOffered("score_btn3"));
    screen.tap("score_btn4");
    // The fourth button sends a bid of 3, the one bid still above the rival's 2.
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({3})));

    // A new deal forgets the bids, and a bid that is not made in time is none.
    sendGame(100, dealt(kOwn));
    ASSERT_TRUE(screen.waitFor("score_btn2"));
    EXPECT_TRUE(isOffered("score_btn2"));
    // Just past the 30 seconds of the clock. The late bid goes out as 0, and unlike a play that
    // runs out of time it must not leave the trustee on.
    screen.advance(30.1);
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({3}), Bytes::of({0})));
    EXPECT_FALSE(screen.isShown("tru_control"));
}

TEST_F(ClassicLandlord, TheLandlordLeadsByTapsAndDrags)
{
    startPlaying(kOwn);
    EXPECT_EQ(hand().getHandCardCount(), 20u);
    expectHandOnFelt();
    EXPECT_LE(hand().sprites().back()->worldBox().maxX(), 1136.5f);
    EXPECT_EQ(screen.textOf("Jiaofen"), "2");
    // An uninterrupted deal asks for bids after about four seconds, so by now a leftover timer
    // would have fired.
    screen.advance(5);
    EXPECT_FALSE(screen.isShown("callscore_control")) << "the deal that was cut short must not ask";
    EXPECT_FALSE(isOffered("pass_btn"));

    // A four and a six form no set, so both rise but cannot be played. The colours match the hand
    // because cards() hands them out in the same turn.
    tapCards(cards("46"));
    EXPECT_EQ(raised(), "64");
    EXPECT_FALSE(isOffered("showcard_btn"));
    screen.tap(engine::Vec2(568, 450));
    EXPECT_EQ(raised(), "");

    dragOver(cards("4")[0], cards("8")[0]);
    shot("classic-lead");
    screen.tap("showcard_btn");
    EXPECT_THAT(sentGame(2), ElementsAre(ownPlay(cards("45678"))));
    // The play lies on the table before the server has echoed it.
    EXPECT_EQ(trick(0), "87654");

    // Neither a trustee before the echo nor the echo itself plays again.
    screen.tap("tru_btn");
    sendGame(103, played(kOwn, kNext, cards("45678")));
    EXPECT_THAT(sentGame(2), SizeIs(1));
    EXPECT_EQ(hand().getHandCardCount(), 15u);
    // Colours start at 3 here so that the rival's cards differ from those the player has just laid
    // down.
    sendGame(103, played(kNext, kPrevious, cards("56789", 3)));
    sendGame(104, passed(kPrevious, kOwn));
    // Without a queen the hand has no straight above 56789, and with one joker it has no rocket,
    // so the four kings are the trustee's one answer.
    EXPECT_EQ(sentGame(2).back(), ownPlay(cards("KKKK")));
    // A short wait catches the bomb while its picture is still up.
    screen.advance(0.25);
    lookAt("classic-trustee-bomb");
    EXPECT_TRUE(screen.showsPicture("game_bomb_0"));
    EXPECT_EQ(tip(2), "game_nooutcard.png");
    EXPECT_EQ(screen.textOf("hand1"), "12");
}

TEST_F(ClassicLandlord, HintsPassesAndTimesOut)
{
    startPlaying(kPrevious);
    EXPECT_EQ(screen.textOf("hand2"), "20");
    sendGame(103, played(kPrevious, kOwn, cards("TT")));
    tapCards(cards("33"));
    EXPECT_FALSE(isOffered("showcard_btn"));
    // The hints run from the plain pair through the pair split from the kings to the bomb, and
    // then start over.
    for (const char* hint : {"JJ", "KK", "KKKK", "JJ"}) {
        screen.tap("suggest_btn");
        EXPECT_EQ(raised(), hint);
    }
    shot("classic-hint");
    screen.tap("pass_btn");
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes()));
    EXPECT_EQ(raised(), "");

    sendGame(103, played(kPrevious, kOwn, cards("wW")));
    shot("classic-rocket");
    EXPECT_TRUE(screen.showsPicture("game_tips_00.png") && screen.showsPicture("rocket_"));
    // Nothing beats the rocket, so asking for a hint passes at once and a second empty record goes
    // out.
    screen.tap("suggest_btn");
    EXPECT_THAT(sentGame(3), SizeIs(2));

    // Sixteen cards use up the landlord's hand: 20 - 2 - 2 - 16 leaves none, which raises the
    // alarm.
    sendGame(103, played(kPrevious, kNext, cards("555666777888 TQ2A", 1)));
    screen.advance(1.2);
    lookAt("classic-airplane");
    EXPECT_TRUE(screen.showsPicture("plane_") && screen.showsPicture("game_alarm_0"));

    // The last argument ends the trick, so the player leads and may not pass.
    sendGame(104, passed(kPrevious, kOwn, true));
    EXPECT_FALSE(isOffered("pass_btn"));
    // The two waits add up to 30.1 seconds, so the first check falls before the clock runs out and
    // the second after it.
    screen.advance(28.5);
    EXPECT_THAT(sentGame(2), IsEmpty());
    screen.advance(1.6);
    EXPECT_THAT(sentGame(2), ElementsAre(ownPlay(cards("33"))));
    // Tapping the cover takes the hand back from the trustee. The pair of fours could be beaten,
    // yet it must stay unanswered until the player acts.
    screen.tap("tru_control");
    sendGame(103, played(kPrevious, kOwn, cards("44", 1)));
    EXPECT_THAT(sentGame(2), SizeIs(1));
    EXPECT_TRUE(isOffered("pass_btn"));
}

TEST_F(ClassicLandlord, TheResultGoesByChairAndMarksTheSprings)
{
    startPlaying(kNext);
    // Scores are three 64-bit values from byte 4, and -5000000000 would not fit in 32 bits. The
    // counts from byte 35 say how the packed hands that follow are divided: two cards for chair 0,
    // 17 for chair 1 and none for chair 2.
    Bytes over = Bytes(92).array(4, 8, {0, -5'000'000'000, 300}).u8(28, 1).u8(29, 1).raw(35, {2, 17, 0});
    sendGame(105, over.raw(38, cards("Q5", 2)).raw(40, kHand));
    EXPECT_EQ(screen.textOf("u_group/user0Coin"), "0");
    EXPECT_EQ(screen.textOf("user1Coin"), "-5000000000");
    EXPECT_EQ(screen.textOf("user2Coin"), "+300");
    // The landlord on chair 2 carries a different mark from the two farmers.
    EXPECT_EQ(screen.textOf("flag0") + screen.textOf("flag1") + screen.textOf("flag2"), "反春天*2反春天*2春天*2");
    EXPECT_TRUE(screen.showsPicture("gameend_3_pic.png"));
    EXPECT_EQ(ranks(hand(2).cards()), "Q5");

    screen.tap("btnQuit");
    EXPECT_THAT(sent(Line::Room, 3, 4), ElementsAre(Bytes(5).u16(2, kOwn)));
    expectLobby();
}

TEST_F(ClassicLandlord, RestoresTheBiddingAndTheTricks)
{
    // The scene has to be in place before sitting down, because it is what the table answers on
    // entry.
    servers.silenceDealer(kClassic, {100, callingScene()}, 3);
    sitDown(kClassic, standin::kOpenRoom, kOwn);
    ASSERT_TRUE(screen.waitFor("score_btn1"));
    EXPECT_EQ(clock(0), "18");
    EXPECT_EQ(tip(1) + " " + tip(2), "game_tips_callscore0.png call_point_17.png");
    EXPECT_FALSE(isOffered("score_btn3") || screen.isShown("ready_btn"));

    restore(101, playingScene());
    EXPECT_EQ(clock(0), "22");
    shot("classic-restored");
    // The restored bottom cards lie higher in the top menu than dealt ones, and stay whole on the screen.
    const auto shown = support::shownBelow(screen.scene());
    const auto bottom =
        std::ranges::find_if(shown, [](engine::Node* node) { return dynamic_cast<BottomCards*>(node); });
    ASSERT_NE(bottom, shown.end());
    ASSERT_EQ((*bottom)->children().size(), 3u);
    // No spill means that the whole card is visible.
    for (const auto& card : (*bottom)->children())
        EXPECT_EQ(support::spillOf(*card, card->worldBox()), std::nullopt);
    EXPECT_FALSE(screen.isShown("callscore_control"));
    EXPECT_EQ(screen.textOf("hand1") + " " + screen.textOf("hand2"), "9 12");
    EXPECT_EQ(trick(2), "TT");
    EXPECT_TRUE(screen.showsPicture("game_role21.png") && screen.showsPicture("game_role02.png"));
    tapCards(cards("JJ"));
    screen.tap("showcard_btn");
    EXPECT_THAT(sentGame(2), ElementsAre(ownPlay(cards("JJ"))));

    // The seat whose play lies on the table is nearly out.
    EXPECT_FALSE(screen.showsPicture("game_alarm_0"));
    // (1 + 2) % 3 is chair 0, the seat that played the tens, and its count drops from 12 to 2.
    restore(101, playingScene().u8(60 + (kOwn + 2) % 3, 2));
    EXPECT_TRUE(screen.showsPicture("game_alarm_0"));

    // Before the first lead nobody has played.
    restore(101, playingScene().u16(14, kNobody).u8(16, 0));
    EXPECT_TRUE(isOffered("suggest_btn"));
    EXPECT_FALSE(isOffered("pass_btn"));
}

TEST_F(ClassicLandlord, ComesBackToARunningRoundAfterARestart)
{
    sitDown(kClassic, standin::kOpenRoom, kOwn);
    screen.tap("ready_btn");
    ASSERT_TRUE(screen.waitFor("score_btn4"));
    // A bid of 3 cannot be topped, so the player becomes landlord and leads.
    screen.tap("score_btn4");
    ASSERT_TRUE(screen.waitFor("suggest_btn"));
    const Cards held = hand().cards();

    restart();
    sitDown(kClassic);
    EXPECT_EQ(hand().cards(), held);
    // The bidding was over before the restart, so there is no question left to answer.
    playRound([] {});
}

TEST_F(ClassicLandlord, ABadRecordChangesNothing)
{
    startPlaying(kPrevious);
    sendGame(103, played(kPrevious, kOwn, cards("TT")));
    // Round brackets make five copies of one card; braces would make two different bytes.
    const Cards fiveOfAKind(5, 0x05);
    // Starts from an open trick with the player to move, so that a wrongly accepted record would
    // show. Most cases are valid but for one detail: a missing last byte, a chair above 2, 21
    // cards where 20 is the limit, or counts that promise more cards than follow. The lists end
    // with an unknown sub and an unknown status.
    expectIgnored({{100, dealt(kOwn).slice(0, 22)},
                   {100, dealt(3)},
                   {100, dealt(kOwn).u8(9, 0x4D)},
                   {101, called(kNext, 2, kOwn).slice(0, 5)},
                   {101, called(kNext, 4, kOwn)},
                   {101, called(7, 1, kOwn)},
                   {102, banker(kNobody, 1)},
                   {102, banker(kOwn, 1).slice(0, 7)},
                   {103, played(kNext, kOwn, cards("55")).slice(0, 6)},
                   {103, played(kNext, kOwn, cards("3456789TJQKA 3456789TJ"))},
                   {103, played(kNext, kOwn, fiveOfAKind)},
                   {103, played(kNext, 3, cards("5"))},
                   {104, Bytes()},
                   {104, passed(3, kOwn)},
                   {105, Bytes(37)},
                   {105, Bytes(92).u8(35, 21)},
                   {105, Bytes(39).raw(35, {1, 1, 0, 5})},
                   {106, Bytes(20)}},
                  {{0, Bytes(3)},
                   {100, callingScene().slice(0, 30)},
                   {100, callingScene().u16(8, 3)},
                   {101, playingScene().slice(0, 62)},
                   {101, playingScene().u8(60, 21)},
                   {101, playingScene().u16(9, 3)},
                   {102, playingScene()}});
}

TEST_F(ClassicLandlord, LeavingARoundAsksFirst)
{
    startPlaying(kNext);
    screen.tap("back_btn");
    EXPECT_EQ(popUpText(), "您正在游戏中，强行退出会被扣分，确实要强退吗？");
    EXPECT_THAT(sent(Line::Room, 3, 4), IsEmpty());
    shot("classic-leave");
    screen.tap("pop_ensure");
    // The 1 in byte 4 marks leaving in the middle of a round, and it goes out after the player has
    // confirmed.
    EXPECT_THAT(sent(Line::Room, 3, 4), ElementsAre(Bytes(5).u16(2, kOwn).u8(4, 1)));
    expectLobby();
}

TEST_F(ClassicLandlord, TheWidestScoresKeepBetweenTheNamesAndTheMarks)
{
    startPlaying(kNext);
    // With their signs both limits are 20 characters long.
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    Bytes over = Bytes(92).array(4, 8, {kLeast, kMost, kLeast}).u8(28, 1).u8(29, 1).raw(35, {2, 17, 0});
    sendGame(105, over.raw(38, cards("Q5", 2)).raw(40, kHand));
    shot("classic-widest-result");
    for (int chair = 0; chair < 3; ++chair) {
        const engine::Rect name = screen.find(engine::format("user%dText", chair))->worldBox();
        const engine::Rect mark = screen.find(engine::format("flag%d", chair))->worldBox();
        // The free strip runs from the right end of the name to the left edge of the mark, at the
        // height of the name.
        const engine::Rect between(name.maxX(), name.y, mark.x - name.maxX(), name.height);
        const engine::Node& score = *screen.find(engine::format("user%dCoin", chair));
        EXPECT_EQ(support::spillOf(score, between), std::nullopt);
        // A score shrunk to fit would pass the check above, so the scale is checked too.
        EXPECT_EQ(score.scaleX(), 1) << "the widest score shows at its full size";
    }
}

TEST_F(ClassicLandlord, SeatsFollowTheirUsers)
{
    servers.accounts().first().gold = 1'234'567'890;
    sitDown(kClassic, standin::kOpenRoom, kOwn);
    // Ten digits are cut to eight, followed by three slashes.
    EXPECT_EQ(screen.textOf("score_atlas"), "12345678///");
    standin::Player& neighbour = *servers.table().at(kNext);
    // Chat records name a user and no chair. The text message carries the id at byte 6, the
    // picture message below at byte 2.
    send(Line::Room, 100, 10, Bytes(14).u16(0, 10).u32(6, neighbour.account.userId).appendText("hello"));
    send(Line::Room, 100, 11, Bytes(10).u16(0, 11).u32(2, servers.table().at(kPrevious)->account.userId));
    shot("classic-chat");
    EXPECT_TRUE(screen.showsText("hello") && screen.showsPicture("e12.png"));

    screen.tap("seat1/head");
    EXPECT_TRUE(screen.showsText(std::to_string(neighbour.account.gameId)));
    screen.tap(engine::Vec2(10, 10));
    EXPECT_TRUE(screen.isShown("ready1"));
    servers.table().setStatus(neighbour, standin::Status::Offline);
    settle();
    EXPECT_TRUE(screen.find<engine::Sprite>("seat1/head")->isGrey());
    servers.table().standUp(neighbour);
    settle();
    EXPECT_FALSE(screen.isShown("seat1") || screen.isShown("ready1"));

    screen.tap("chtable_btn");
    // Waits for the server to have moved the player as well as for the button, since the old table
    // also had one.
    ASSERT_TRUE(screen.waitUntil([this] { return servers.player().table == 1 && isOffered("ready_btn"); }));
    screen.finishTransition();
    screen.tap("ready_btn");
    EXPECT_TRUE(screen.waitFor("score_btn1"));
}

} // namespace
} // namespace landlord::test
