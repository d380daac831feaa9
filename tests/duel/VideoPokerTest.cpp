/*
 * Plays the video poker table through its keys, cards and pop-ups, and checks the numbered
 * requests that the scene sends and the texts it shows. The first test lets the dealer answer by
 * itself; the others sit down through sitWith, which silences that dealer, so the test sends the
 * deal and the end of the game itself. A hand runs from a start key through deal, a hold and draw,
 * and endGame, with screen.advance giving the scene its time in between. Gold lives in the
 * HallDataMgr singleton, which some tests set directly to bring the credits to a limit.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "duel/att/AttGameScene.h"
#include "tests/duel/DuelJourney.h"

namespace {

using att_game::Key;

class VideoPoker : public DuelJourney {
protected:
    // The default record has 10 at offset 16, the gold that one credit costs: 1000 gold then shows
    // as 100 credits.
    void sitWith(standin::SceneRecord scene = {0, Bytes(210).u32(16, 10)})
    {
        servers.silenceDealer(802, std::move(scene));
        sitDown(802);
        screen.finishTransition();
    }
    // Waits first, since a key may appear only after an animation. False means that the key never
    // came; callers that drop the result rely on their later checks to notice.
    bool press(Key key) { return screen.waitFor(static_cast<int>(key)) && screen.tap(static_cast<int>(key)); }
    void deal(std::initializer_list<uint8_t> first)
    {
        // The second five cards replace the first five place by place: if the third card is not
        // held, 0x37 takes its place.
        sendGame(100, Bytes(10).raw(0, first).raw(5, {0x23, 0x25, 0x37, 0x29, 0x2C}));
    }
    void endGame(int64_t score) { sendGame(101, Bytes(157).i64(0, score).u32(125, 10)); }
};

TEST_F(VideoPoker, AutomaticRunAgainstTheDealerEndsWhenCancelled)
{
    sitDown(802);
    const int64_t gold = HallDataMgr::getInstance().gold;
    press(Key::Auto);
    // The second request 21 shows that the run went on by itself after the first hand. Cancelling
    // now must keep a third from following.
    ASSERT_TRUE(screen.waitUntil([&] { return servers.receivedGame(21).size() == 2; }));
    press(Key::CancelAuto);
    ASSERT_TRUE(screen.waitFor("result"));
    screen.advance(20);
    lookAt("poker-result");
    EXPECT_EQ(sentGame(21), Requests(2, Bytes(4).u32(0, 100)));
    // The result covers the whole run, so it is compared with the account's change since before
    // the first hand.
    EXPECT_EQ(screen.textOf("result"), std::to_string(servers.accounts().first().gold - gold));
    screen.tap("result");
    press(Key::Record);
    lookAt("poker-record");
    screen.tap("head");
    lookAt("poker-profile");
    screen.tap(engine::Vec2(20, 20));
    screen.tap("Btn_Set");
    screen.tap("CheckBox_sound");
    EXPECT_TRUE(HallDataMgr::getInstance().mute);
    screen.tap("Button_close");
    screen.tap("Btn_Back");
    EXPECT_TRUE(screen.waitUntil([&] { return !screen.top<att_game::AttGameScene>(); }));
}

TEST_F(VideoPoker, HoldDrawAndDoubleUp)
{
    sitWith();
    lookAt("poker-waiting");
    press(Key::Add);
    press(Key::Add);
    EXPECT_EQ(screen.textOf("Text_point_1_1"), "1000");
    press(Key::Start);
    deal({0x0A, 0x1A, 0x03, 0x4F, 0x08});
    screen.advance(2.5);
    // Cards are listed in dealing order, so this taps the fifth, 0x08, and its hold flag is 1 in
    // the request below.
    screen.tap(screen.all<att_game::AttCardSprite>().back()->worldBox().center());
    lookAt("poker-hold");
    press(Key::Start);
    // Five hold flags come first and the final hand last. Only the third flag is 0, so 0x03 has
    // given way to 0x37.
    EXPECT_EQ(sentGame(22), Requests{Bytes::of({1, 1, 0, 1, 1, 4, 0, 0x0A, 0x1A, 0x37, 0x4F, 0x08})});
    press(Key::Start);
    EXPECT_EQ(screen.textOf("cardTypeLab"), "【三对.3K】");
    EXPECT_EQ(sentGame(20).size(), 1U);
    sendGame(105, Bytes::of(std::vector<uint8_t>(13, 0x1D)));
    screen.advance(0.35);
    press(Key::Big);
    EXPECT_EQ(sentGame(24).at(0).slice(2, 4), Bytes::of({1, 0, 1, 0x1D}));
    sendGame(103, Bytes(26).raw(0, {1, 1, 1}).u16(24, 1));
    screen.advance(12);
    lookAt("poker-lucky");
    // The hand is not settled at 12 seconds but is at 13, so these two steps pin down the pause
    // after the double-up.
    EXPECT_TRUE(sentGame(23).empty());
    screen.advance(1);
    EXPECT_EQ(sentGame(23), Requests{Bytes(11).u32(2, 2).raw(6, {0x0A, 0x1A, 0x37, 0x4F, 0x08})});
    EXPECT_EQ(sentGame(21), Requests{Bytes(4).u32(0, 2)});
}

TEST_F(VideoPoker, TheResultFollowsAHandAndLeavesTheDrawnCardsInSight)
{
    sitWith();
    // A game end that arrives before any hand must neither show a result nor take away the Auto
    // key.
    endGame(50);
    screen.advance(3);
    EXPECT_FALSE(screen.isShown("result")) << "no hand was in play";
    EXPECT_TRUE(screen.isShown(static_cast<int>(Key::Auto)));

    const auto cardsInSight = [&] {
        std::vector<int> shown;
        for (const auto* card : screen.all<att_game::AttCardSprite>())
            shown.push_back(card->getCardData());
        return shown;
    };
    press(Key::Add);
    press(Key::Start);
    deal({0x03, 0x15, 0x07, 0x09, 0x0B});
    screen.advance(2.5);
    // Holds the first card only, so 0x03 stays and the other four places take the replacements
    // from deal.
    screen.tap(screen.all<att_game::AttCardSprite>().front()->worldBox().center());
    press(Key::Start);
    screen.advance(1);
    ASSERT_EQ(sentGame(23).size(), 1U);
    endGame(0);
    screen.advance(3);
    EXPECT_EQ(screen.textOf("result"), "0");
    EXPECT_EQ(cardsInSight(), (std::vector{0x03, 0x25, 0x37, 0x29, 0x2C}));
    screen.tap("result");
    lookAt("poker-drawn-hand");
    EXPECT_EQ(cardsInSight().size(), 5U);

    press(Key::Add);
    press(Key::Start);
    deal({0x01, 0x02, 0x04, 0x06, 0x08});
    screen.advance(2.5);
    // The new hand must replace all five cards that were left in sight, not add to them.
    EXPECT_EQ(cardsInSight(), (std::vector{0x01, 0x02, 0x04, 0x06, 0x08}));
}

TEST_F(VideoPoker, ARunEndsInTheDoubleUpAndWithoutCredits)
{
    sitWith();
    press(Key::Auto);
    deal({0x03, 0x05, 0x07, 0x09, 0x0B});
    ASSERT_TRUE(screen.waitFor(static_cast<int>(Key::Start)));
    // Finish turns the double-up down. The run must end there, so ten seconds later there is still
    // just one request 21.
    press(Key::Finish);
    endGame(8000);
    screen.advance(10);
    EXPECT_EQ(sentGame(21).size(), 1U);

    screen.tap("result");
    press(Key::Auto);
    deal({0x03, 0x15, 0x07, 0x09, 0x0B});
    screen.advance(10);
    EXPECT_TRUE(sentGame(22).empty());
    EXPECT_EQ(sentGame(23).size(), 2U);
    // At 10 gold a credit, 990 gold makes 99 credits, one short of the 100 that an automatic hand
    // bets, so the run stops with the pop-up.
    HallDataMgr::getInstance().gold = 990;
    endGame(0);
    screen.advance(2);
    EXPECT_EQ(popUpText(), "金币不足!");
    HallDataMgr::getInstance().closePopLayer();
    press(Key::Add);
    press(Key::Start);
    deal({0x03, 0x15, 0x07, 0x09, 0x0B});
    endGame(5000);
    screen.advance(10);
    // Two automatic hands and one played by hand make three. A fourth would mean that the stopped
    // run had come back to life.
    EXPECT_EQ(sentGame(21).size(), 3U);
}

TEST_F(VideoPoker, BetsStayWithinTheCredits)
{
    sitWith();
    // 999 gold is one short of the 1000 that the maximum bet of 100 costs; the bet is refused, not
    // lowered to 99.
    HallDataMgr::getInstance().gold = 999;
    press(Key::Max);
    EXPECT_EQ(popUpText(), "金币不足!");
    HallDataMgr::getInstance().closePopLayer();
    HallDataMgr::getInstance().gold = 1000;
    press(Key::Max);
    EXPECT_EQ(screen.textOf("betLab"), "100");
    press(Key::Add);
    EXPECT_EQ(popUpText(), "金币不足!");
    HallDataMgr::getInstance().closePopLayer();
    // Adding to a bet that already uses up the credits takes the whole bet back: 0 is bet and all
    // 100 credits return.
    EXPECT_EQ(screen.textOf("betLab"), "0");
    EXPECT_EQ(screen.textOf("creaditLab"), "100");
    EXPECT_TRUE(screen.isShown(static_cast<int>(Key::Auto)));
}

TEST_F(VideoPoker, RestoredRunShowsItsOwnResult)
{
    sitWith({1, Bytes(236).u32(20, 10).u32(24, 100).raw(29, {1, 0, 0, 0, 0, 1, 3, 5, 7, 9, 0x1B, 1, 0x12, 4, 6, 8})});
    screen.advance(8);
    // The first card, 3, is held; the other places take 0x12, 4, 6 and 8 from the record's second
    // five, whose leading 1 goes unused.
    EXPECT_EQ(sentGame(22), Requests{Bytes::of({1, 0, 0, 0, 0, 1, 0, 3, 0x12, 4, 6, 8})});
    endGame(70);
    screen.advance(2);
    EXPECT_EQ(screen.textOf("result"), "70");
}

TEST_F(VideoPoker, RestoredDoubleUpAndBadRecords)
{
    Bytes scene = Bytes(259).u32(20, 50'000'000).u32(24, 5).raw(47, {0x02, 0x1C}).u16(53, 2);
    sitWith({2, scene.raw(55, std::vector<uint8_t>(13, 0x07)).raw(68, {0x03, 0x05, 0x07, 0x09, 0x0B})});
    EXPECT_TRUE(screen.isShown(1002));
    // Messages 101, 102 and 105 are one byte off the lengths 157, 4 and 13. The others have their
    // full length but hold zeros, or a 7 at offset 24.
    expectNoEffect({{100, Bytes(10)},
                    {101, Bytes(156)},
                    {101, Bytes(158)},
                    {102, Bytes(5)},
                    {103, Bytes(26)},
                    {103, Bytes(26).u16(24, 7)},
                    {105, Bytes(12)}});
    press(Key::Small);
    sendGame(103, Bytes(26).raw(6, {1, 0, 0}).u16(24, 3));
    screen.advance(15);
    press(Key::Start);
    EXPECT_EQ(sentGame(25).size(), 1U);
    EXPECT_TRUE(sentGame(23).empty());

    // 6,000,000,000 gold at 50,000,000 a credit makes 120 credits, and the bet of 100 leaves 20.
    // Both the gold and the price of the bet exceed 32 bits.
    HallDataMgr::getInstance().gold = 6'000'000'000;
    sendGame(102, Bytes(4).u32(0, 100));
    EXPECT_EQ(screen.textOf("creaditLab"), "20");
    screen.top<att_game::AttGameScene>()->view().animationWithGold(3);
    EXPECT_TRUE(screen.showsPicture("jinbi_"));
}

} // namespace
