/*
 * Plays a card game with five betting areas through its screen, from the chips and the result
 * banner to the road of past cards, the news ticker and the side panels. A few tests follow a live
 * dealer, while the others script the phases, so that cards, scores and times are known. Bets
 * travel as records of five amounts, one per area, and the same builder states what the client
 * should have sent. A card's high hex digit is its colour, which selects the area, the count
 * beside the road and the row of the card picture.
 */
#include "core/GameEvents.h"
#include "table/panels/GameHornLayer.h"
#include "table/panels/PersonDataLayer.h"
#include "tests/betting/CardBettingJourney.h"

namespace {

using testing::ElementsAre;

constexpr int kKind = 11;

class FiveSuits : public CardBettingJourney {
protected:
    // Five amounts of eight bytes each. Areas left out at the end stay zero, so amounts({1'000})
    // is a bet on area 0 alone.
    static Bytes amounts(std::initializer_list<int64_t> byArea) { return Bytes(40).array(0, 8, byArea); }
    /// The road holds this one card, and its colour's count says so.
    static Bytes end(int card, int64_t ownScore)
    {
        Bytes record = Bytes(913).u8(0, card).u8(1, 9).i64(8, ownScore).u8(808, card);
        // The five counts fill bytes 908 to 912, the end of the record. A card such as 0x51, sent
        // on purpose as a bad one, would put its count at 913, past the end, so it gets none.
        return (card >> 4) < 5 ? record.u8(908 + (card >> 4), 1) : record;
    }

    void startBetting() { sendGame(100, Bytes(7).u8(4, 20).u8(6, 1)); }
    // The check reports a failure whenever the button is not shown, so this wait suits only a
    // button that stays on the screen and merely changes its state.
    bool waitForBetting()
    {
        return screen.waitUntil([this] { return isEnabled("Button_add_0"); });
    }
};

TEST_F(FiveSuits, BetsAreTappedClearedAndRepeated)
{
    sitDown(kKind);
    lookAt("suits_free");
    ASSERT_TRUE(waitForBetting());
    EXPECT_FALSE(isEnabled("Button_continue") || isEnabled("Button_clear"));
    screen.tap("Button_add_1");
    screen.tap("Button_switch_chip");
    screen.tap("Button_add_4");
    screen.tap("Button_clear");
    // Clearing sends one record with the bets as negative amounts: 100 on area 1 and, after the
    // chip was switched, 1,000 on area 4.
    EXPECT_THAT(sentGame(11), ElementsAre(amounts({0, -100, 0, 0, -1'000})));
    EXPECT_EQ(screen.textOf("AtlasLabel_play_4"), "0");

    servers.clearReceived();
    screen.tap("Button_add_0");
    screen.tap("Button_add_2");
    screen.advance(8);
    EXPECT_EQ(screen.textOf("AtlasLabel_play_2"), "1000");
    lookAt("suits_betting");
    // Moves on past the round just bet on, as the wait below could otherwise return at once with
    // that round's buttons.
    screen.advance(6);
    ASSERT_TRUE(waitForBetting());
    screen.tap("Button_continue");
    // Each tap sends a record for its area alone, while the repeat puts the whole last round into
    // one. The bets cleared earlier are not part of it.
    EXPECT_THAT(sentGame(5), ElementsAre(amounts({1'000}), amounts({0, 0, 1'000}), amounts({1'000, 0, 1'000})));

    for (const char* chip : {"10000", "100000", "1000000", "5000000"}) {
        screen.tap("Button_switch_chip");
        EXPECT_EQ(screen.textOf("AtlasLabel_current_chip"), chip);
    }
    screen.tap("Button_add_3");
    // The tap with the chip of 5,000,000 sends nothing, so the three records from before remain
    // the only ones.
    EXPECT_EQ(sentGame(5).size(), 3U);
    // After the largest chip the switch starts again at the smallest.
    screen.tap("Button_switch_chip");
    EXPECT_EQ(screen.textOf("AtlasLabel_current_chip"), "100");

    screen.tap("Button_return");
    screen.tap("pop_ensure");
    EXPECT_TRUE(reachesRoomList());
}

TEST_F(FiveSuits, TheResultShowsTheGrossWinOrTheLoss)
{
    sitAtScriptedTable(kKind, {0, Bytes(167)});
    // A win is shown with the stake of 100 included, so a score of 280 reads 380, while a loss
    // shows the bare amount after a slash. The third game bets on area 1 but turns up 0x35, a card
    // of colour 3, and so loses.
    const struct {
        int area;
        int card;
        int64_t score;
        const char* shown;
    } games[] = {{0, 0x0D, 280, "380"}, {2, 0x21, 300, "400"}, {1, 0x35, -100, "/100"}, {4, 0x4F, 1'900, "2000"}};
    for (const auto& [area, card, score, shown] : games) {
        startBetting();
        screen.tap("Button_add_" + std::to_string(area));
        // The server echoes the own bet and a neighbour's, as it does at a live table.
        sendGame(110, Bytes(48).u16(0, servers.player().chair).i64(8 + 8 * area, 100));
        sendGame(111, Bytes(48).u16(0, servers.player().chair + 1).array(8, 8, {500, 0, 2'000, 0, 1'000}));
        sendGame(101, end(card, score));
        EXPECT_EQ(screen.textOf("AtlasLabel_color_count_" + std::to_string(card >> 4)), "01");
        // The result does not appear at once; these seconds bring the screen to the moment when it
        // is up.
        screen.advance(1.4);
        if (area == 4) {
            screen.advance(0.5);
            EXPECT_TRUE(screen.isShown("Sprite_effect_king"));
            lookAt("suits_king");
            screen.advance(1.2);
            lookAt("suits_win");
            // What won stays on the plates until the next free phase.
            EXPECT_EQ(screen.textOf("AtlasLabel_play_4"), "100");
            // The own 100 and the neighbour's 1,000 on this area.
            EXPECT_EQ(screen.textOf("AtlasLabel_all_4"), "1100");
            // The caption and the amount stand in the middle of their banner, not bunched at its left.
            const engine::Node& banner = *screen.find("win_panel");
            // Both start at the opposite edge, so the first child already moves them, and after
            // the loop they enclose the children.
            float left = banner.worldBox().maxX();
            float right = banner.worldBox().x;
            for (const auto& child : banner.children()) {
                left = std::min(left, child->worldBox().x);
                right = std::max(right, child->worldBox().maxX());
            }
            EXPECT_NEAR(left - banner.worldBox().x, banner.worldBox().maxX() - right, 4);
        }
        EXPECT_EQ(screen.textOf("AtlasLabel_current_score"), shown);
        EXPECT_EQ(screen.isShown("win_panel"), score > 0);
        const engine::Rect cell = screen.find<engine::Sprite>("Sprite_card")->frame().rect;
        // The card picture is a grid of cells 212 wide and 291 high, with a row for each colour
        // and a column for each rank. Card 0x21 lies at 0, 582. Colour 4 does not follow the rank:
        // 0x4F takes column 1 and not 14.
        EXPECT_EQ(cell.origin(), engine::Vec2(212 * (area == 4 ? 1 : (card & 15) - 1), 291 * (card >> 4)));
        screen.advance(3.5);
        sendGame(99, Bytes(16).u8(0, 3));
        EXPECT_EQ(screen.textOf("AtlasLabel_current_score"), "0");
        EXPECT_TRUE(screen.showsPicture("im_girl_"));
    }
}

TEST_F(FiveSuits, ALatecomerSeesTheRoadAndWaitsForTheNextStart)
{
    // Builds a road in which the colours take turns and the ranks run from 1 to 13, except that
    // games 20, 49 and 78 hold a card of the fifth colour. The number of games goes into the last
    // byte.
    const auto scene = [](int games) {
        Bytes record = Bytes(102).u8(0, 9).u8(101, games);
        for (int game = 0; game < games; ++game)
            record.u8(1 + game, game % 29 == 20 ? 0x4E : game % 4 << 4 | (game % 13 + 1));
        return record;
    };
    const auto firstValue = [this] { return screen.find("Image_road_frame")->child<engine::AtlasLabel>(100)->text(); };
    sitAtScriptedTable(kKind, {100, scene(83)});
    EXPECT_FALSE(isEnabled("Button_add_0"));
    // Game 0 has rank 1 and still stands first, so 83 games fit on the road.
    EXPECT_EQ(firstValue(), "1");
    // In 83 games the four colours come up 21, 21, 21 and 20 times. The three cards of the fifth
    // colour replace one each of the first three, which leaves 20 for each and 3 for the fifth.
    for (int area = 0; const char* wins : {"20", "20", "20", "20", "03"})
        EXPECT_EQ(screen.textOf("AtlasLabel_color_count_" + std::to_string(area++)), wins);
    lookAt("suits_road");
    send(Line::Room, 100, 101, scene(84));
    // One game more and the road moves on. Rank 8 is what game 7 holds, so the first seven games
    // have gone.
    EXPECT_EQ(firstValue(), "8");

    startBetting();
    EXPECT_TRUE(isEnabled("Button_add_0"));
    // Betting is open, so only the flaw in each record can be the reason to drop it. Lengths are
    // wrong by one byte in either direction, and a card is bad both as the result and within the
    // road. INT64_MIN has no positive counterpart and INT64_MAX leaves no room for adding.
    expectIgnored({{99, Bytes(15)},
                   {100, Bytes(6)},
                   {101, end(1, 0).slice(0, 912)},
                   {101, end(0x51, 0)},
                   {101, end(1, INT64_MIN)},
                   {101, end(1, 0).u8(820, 0x77)},
                   {110, Bytes(49).i64(8, 5)},
                   {110, Bytes(48).u16(0, 100).i64(8, 5)},
                   {111, Bytes(48).i64(8, INT64_MAX)}});
}

TEST_F(FiveSuits, TheTickerBeginsWithTheFirstNoticeAndLetsAWideOneSwingBothWays)
{
    sitAtScriptedTable(kKind, {0, Bytes(167)});
    std::string wide;
    for (int character = 0; character < 30; ++character)
        wide += "长";
    HallDataMgr::getInstance().notices = {"零", wide};
    engine::events().post(qvNd_Sys_Chat);
    EXPECT_EQ(screen.textOf("horn_line"), "零");
    // A notice that fits stays for four seconds, so the second one has just begun here.
    screen.advance(4.1);
    const engine::Node* line = screen.find("horn_line");
    ASSERT_TRUE(line);
    ASSERT_EQ(screen.textOf("horn_line"), wide);
    const float swing = (line->size().width - 540) * 0.03F;
    ASSERT_GT(swing, 1);

    send(Line::Room, 3, 305, Bytes(330).text(10, 32, "小明").text(74, 128, "大家好"));
    // The wide notice lasts 4 seconds plus both ways and is already about 0.1 seconds old, so this
    // stops shortly before its end. The message that came meanwhile has to wait for it.
    screen.advance(4 + 2 * swing - 0.3);
    EXPECT_EQ(screen.textOf("horn_line"), wide);
    screen.advance(0.5);
    EXPECT_EQ(screen.textOf("horn_line"), "小明: 大家好");
    // The message stays for about 17 seconds: it is still there just before and gone just after.
    // Then the notices begin again with the first.
    screen.advance(16.5);
    EXPECT_EQ(screen.textOf("horn_line"), "小明: 大家好");
    screen.advance(0.6);
    EXPECT_EQ(screen.textOf("horn_line"), "零");
}

TEST_F(FiveSuits, TheHeadAndTheLoudspeakerOpenTheirPanelsAndTheBankFollowsThePhase)
{
    // Set before sitting down, so that the client learns of the open bank when it logs in.
    servers.accounts().first().bankEnabled = true;
    sitAtScriptedTable(kKind, {0, Bytes(167)});
    screen.tap("Button_head");
    ASSERT_TRUE(screen.top<wxhh_game::PersonDataLayer>());
    screen.advance(0.3);
    lookAt("suits_personal");
    screen.top<wxhh_game::PersonDataLayer>()->removeFromParent();
    screen.tap("Button_horn");
    ASSERT_TRUE(screen.top<wxhh_game::GameHornLayer>());
    screen.advance(0.3);
    lookAt("suits_horn");
    screen.top<wxhh_game::GameHornLayer>()->removeFromParent();

    EXPECT_FALSE(screen.isShown("Button_bank"));
    // The button is hidden here, so it is fetched from the scene itself and made visible before
    // the tap.
    screen.scene()->find("Button_bank")->setVisible(true);
    screen.tap("Button_bank");
    screen.advance(0.3);
    const auto* save = screen.scene()->find<engine::ui::Button>("Button_save");
    ASSERT_TRUE(save);
    lookAt("suits_bank");
    // Saving is possible in the free phase only. The panel stays open when betting starts, and its
    // button has to go dim without being opened anew.
    EXPECT_TRUE(save->isBright());
    startBetting();
    EXPECT_FALSE(save->isBright());
}

TEST_F(FiveSuits, TheSmallLoudspeakerCostsWhatItsLabelSays)
{
    sitDown(kKind);
    screen.tap("Button_horn");
    screen.fill("message", "大家好");
    screen.tap("Button_small");
    screen.tap("Button_send");
    // The message has to come back from the server first; only then is the price of 1,000 sure to
    // be taken from the account and shown.
    ASSERT_TRUE(screen.waitUntil([this] { return screen.showsText("大家好"); }));
    EXPECT_EQ(servers.player().account.gold, 999'000);
    EXPECT_EQ(screen.textOf("Panel_top/Text_score"), "999,000");
}

} // namespace
