/*
 * Follows a table where the banker's pair of cards plays against three other pairs and six areas
 * show who won. The first two tests watch a dealer run whole games, and the other two send the
 * records themselves to check results, malformed input and the chips. The fixture reads cards,
 * marks and chip states back from the screen, so the tests judge what is drawn and not the view's
 * inner state, apart from a few direct calls on GameShow at the end.
 */
#include "betting/brhj/GameShow.h"
#include "table/CardSprite.h"
#include "tests/betting/CardBettingJourney.h"

#include <set>

namespace {

constexpr int kKind = 602;

class PaiGow : public CardBettingJourney {
protected:
    // The 3 at offset 18 is the seconds left for betting, which the clock shows.
    static Bytes start(int banker, int64_t cap)
    {
        return Bytes(28).u16(0, banker).i64(2, 900'000).i64(10, cap).u8(18, 3);
    }
    static Bytes playingScene(int status)
    {
        Bytes record = Bytes(432).i64(112, 5'000).i64(128, 200'000).u16(144, 1).i64(156, 900'000);
        return record.i32(164, 100).u8(168, 1).u8(201, 30).u8(202, status);
    }

    std::vector<Card> cardsShown() const
    {
        std::vector<Card> cards;
        for (const auto* card : screen.all<table::CardSprite>())
            cards.push_back(card->getCardData());
        return cards;
    }
    /// Which of the six areas say they beat the banker, in the order of the areas.
    std::string results() const
    {
        // Relies on the screen listing its texts in the order of the areas. While no result is
        // shown the string is empty.
        std::string marks;
        for (const std::string& text : screen.texts()) {
            if (text == "赢" || text == "输")
                marks += text == "赢" ? 'W' : 'L';
        }
        return marks;
    }

    int enabledChips() const
    {
        int count = 0;
        for (int tag = 1000; tag <= 1006; ++tag)
            count += isEnabled(tag);
        return count;
    }
};

TEST_F(PaiGow, TheTableFollowsTheDealerSendsNothingAndCanBeLeft)
{
    sitDown(kKind);
    EXPECT_TRUE(screen.showsPicture("free_timeIcon"));
    ASSERT_TRUE(screen.waitUntil([this] { return enabledChips() > 0; }));
    // The chips react to taps yet must look dull, because this table takes no bets. The count of
    // messages under main command 200 below confirms that the taps sent none.
    for (int tag = 1000; tag <= 1006; ++tag)
        EXPECT_FALSE(screen.find<engine::ui::Button>(tag)->isBright()) << "chip " << tag << " looks as if it took bets";
    screen.tap(1001);
    screen.tap(1003);
    EXPECT_TRUE(screen.showsPicture("dropCoin_10w_0"));
    EXPECT_TRUE(screen.showsPicture("dropCoin_1000_1"));
    lookAt("paigow_betting");
    ASSERT_TRUE(screen.waitUntil([this] { return screen.showsPicture("open_timeIcon"); }));
    EXPECT_EQ(enabledChips(), 0);
    EXPECT_EQ(std::ranges::count(servers.received(), 200, &standin::Packet::main), 0);
    screen.tap("btn_back");
    EXPECT_TRUE(reachesRoomList());
}

TEST_F(PaiGow, EveryGameDealsItsCardsAndSaysWhoBeatTheBanker)
{
    sitDown(kKind);
    std::vector<Card> previous;
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(screen.waitUntil([this] { return !cardsShown().empty(); }));
        const std::vector<Card> cards = cardsShown();
        EXPECT_EQ(cards.size(), 8U);
        EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 8U);
        // In the first game this compares with an empty list. Its purpose is the second game,
        // which must not repeat the first one's deal.
        EXPECT_NE(cards, previous);
        EXPECT_EQ(results().size(), 6U);
        // Half a second into the result, so that an area hidden by its animation would be noticed.
        screen.advance(0.5);
        for (const char* area :
             {"ani_shunmen", "ani_daomen", "ani_duimen", "ani_qiao", "ani_leftCorner", "ani_rightCorner"})
            EXPECT_TRUE(screen.isShown(area)) << area << " left the table while the result is shown";
        if (game == 0)
            lookAt("paigow_result");
        ASSERT_TRUE(screen.waitUntil([this] { return screen.showsPicture("free_timeIcon"); }));
        EXPECT_TRUE(cardsShown().empty());
        EXPECT_EQ(results(), "");
        previous = cards;
    }
}

TEST_F(PaiGow, TheEndShowsTheHandsItCarries)
{
    sitAtScriptedTable(kKind, {100, playingScene(100)});
    // The banker has nine points. Two queens and two with eight beat it, two tens have none.
    const Bytes cards = Bytes::of({0x05, 0x14, 0x0C, 0x2C, 0x2A, 0x3A, 0x02, 0x08});
    sendGame(102, Bytes(57).u8(0, 9).raw(1, cards.data()));
    EXPECT_EQ(cardsShown(), std::vector<Card>(cards.data().begin(), cards.data().end()));
    // The first three marks follow the three hands after the banker's: queens win, tens lose, two
    // with eight wins.
    EXPECT_EQ(results(), "WLWWLL");
    sendGame(100, start(1, 9'000'000));
    EXPECT_TRUE(cardsShown().empty());

    // Bytes that are no deal of this deck leave the table empty, but the game goes on.
    for (const Bytes& dealt : {Bytes(8), Bytes(cards).u8(7, 0x0C), Bytes(cards).u8(0, 0x01)}) {
        // The three deals are all zeroes, one with 0x0C twice, and one with 0x01, which this deck
        // lacks. The phase still changes to the opening of the cards, so a bad deal cannot stall
        // the table.
        sendGame(102, Bytes(57).u8(0, 9).raw(1, dealt.data()));
        EXPECT_TRUE(screen.showsPicture("open_timeIcon")) << dealt;
        EXPECT_TRUE(cardsShown().empty()) << dealt;
        sendGame(99, Bytes(23).u8(0, 5));
    }
}

TEST_F(PaiGow, ChipsNeedAnotherPlayersBankAndRoomUnderBothCaps)
{
    sitAtScriptedTable(kKind, {100, playingScene(100)});
    EXPECT_EQ(enabledChips(), 2);
    // Lengths must match exactly: 99 takes 23 bytes, so both 22 and 24 are dropped. A banker at
    // chair 100 is refused as well.
    expectIgnored(
        {{99, Bytes(22)}, {99, Bytes(24)}, {100, Bytes(29)}, {100, start(100, 1)}, {102, Bytes(56)}, {104, Bytes(10)}});
    for (const auto& [banker, chips] : {std::pair(1, 4), {0, 0}, {0xFFFF, 0}, {50, 0}}) {
        // The zero at offset 0 leaves no time to count, so no clock appears. Of the bankers tried,
        // only chair 1 opens any chips; 0 is the player's own chair and 0xFFFF is no player's.
        sendGame(99, Bytes(23));
        EXPECT_FALSE(screen.isShown("game_clock"));
        sendGame(100, start(banker, 9'000'000));
        EXPECT_EQ(enabledChips(), chips) << banker;
    }
    EXPECT_EQ(screen.textOf("game_clock"), "3");
    // Once its 3 seconds are over the clock disappears instead of standing at zero.
    screen.advance(3.1);
    EXPECT_FALSE(screen.isShown("game_clock") || screen.isShown("time_type"));
    send(Line::Room, 100, 101, playingScene(101));
    EXPECT_TRUE(screen.showsPicture("open_timeIcon"));

    auto* view = screen.top<brhj::GameShow>();
    engine::Node* bridge = screen.find("ani_qiao");
    bridge->add();
    // The fourth flag belongs to ani_qiao. The child added above stands in for something laid on
    // the area: after both clean-up calls it must be gone, while the area itself stays visible.
    view->setAnimArea({false, false, false, true});
    screen.advance(0.5);
    EXPECT_TRUE(bridge->isVisible());
    view->stopAnimArea();
    view->cleanJetton();
    EXPECT_TRUE(bridge->isVisible() && bridge->children().empty());
}

} // namespace
