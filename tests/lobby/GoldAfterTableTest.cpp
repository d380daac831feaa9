// The gold that a table leaves behind is the gold that the hall shows.

#include "tests/lobby/LobbyJourney.h"

#include "core/ScoreText.h"
#include "engine/ui/Button.h"
#include "hall/Plazz.h"

namespace {

// Each test plays at a table, leaves it and looks for the account's new gold in both headers.
class GoldAfterTable : public support::Journey {
protected:
    int64_t accountGold() { return servers.accounts().first().gold; }

    /// The room list's header, then the plaza's, after the way back from the table's lobby.
    void expectHeadersShow(int64_t gold)
    {
        // The headers print gold with commas, so the expected number goes through the same
        // formatting.
        const std::string shown = getScorewithComma(gold);
        ASSERT_TRUE(
            screen.waitUntil([this] { return !HallDataMgr::getInstance().inGame && screen.isShown("room_0"); }));
        screen.finishTransition();
        EXPECT_EQ(screen.textOf("user_score"), shown) << "room list";
        screen.tap("return_btn");
        ASSERT_TRUE(screen.waitUntil([this] { return screen.top<hall::Plazz>() != nullptr; }));
        screen.finishTransition();
        EXPECT_EQ(screen.textOf("user_score"), shown) << "plaza";
    }
};

TEST_F(GoldAfterTable, AnimalWheelAfterARound)
{
    sitDown(127);
    ASSERT_TRUE(screen.waitFor("btTuzi"));
    screen.tap("btChangScore");
    for (const char* area : {"btTuzi", "btJinsha", "btFeiqin", "btZoushou"})
        screen.tap(area);
    // Animals has to appear first and the betting button after it, so that the gold is read once
    // the round is over.
    ASSERT_TRUE(screen.waitFor("Animals"));
    ASSERT_TRUE(screen.waitFor("btTuzi"));
    settle();
    const int64_t shown = std::stoll(screen.textOf("SelfMoney"));
    // Play starts with 1,000,000; an unchanged figure would let the comparisons below pass without
    // proving anything.
    ASSERT_NE(shown, 1'000'000) << "the round changed nothing";
    EXPECT_EQ(shown, accountGold());

    screen.tap("Control/btExit");
    screen.tap(0);
    expectHeadersShow(shown);
}

TEST_F(GoldAfterTable, GoldenFlowerAfterAForcedLeave)
{
    sitDown(6);
    ASSERT_TRUE(screen.tap("startBtn"));
    screen.advance(3);
    screen.pressBack();
    settle();
    ASSERT_THAT(popUpText(), testing::Optional(HasSubstr("强行退出")));
    screen.tap(HallDataMgr::getInstance().currentPopLayer()->find(ModeLayer::kTagEnsure));
    ASSERT_TRUE(screen.waitFor("return_btn"));
    // The desk list asks for its players first.
    screen.finishTransition();
    screen.advance(1.1);
    settle();
    // The price of leaving has to be booked before going on, or the headers would be checked
    // against the old gold.
    ASSERT_LT(accountGold(), 1'000'000) << "the leave cost nothing";

    screen.tap("return_btn");
    expectHeadersShow(accountGold());
}

TEST_F(GoldAfterTable, GemTableAfterHosting)
{
    // The button can be on screen yet disabled, so finding it is not enough.
    const auto startsTurns = [this] {
        const auto* start = screen.find<engine::ui::Button>("start");
        return start && start->isEnabled();
    };
    sitDown(901);
    screen.tap("start");
    screen.advance(2);
    // The first tap turns hosting on, the second turns it off; once start is enabled again no turn
    // is running and the total can be compared.
    screen.tap("hosting");
    screen.advance(8);
    screen.tap("hosting");
    ASSERT_TRUE(screen.waitUntil(startsTurns));
    settle();
    const int64_t shown = std::stoll(screen.textOf("total_points"));
    EXPECT_EQ(shown, accountGold());

    screen.tap("quit");
    screen.advance(0.3);
    screen.tap("leave_saving");
    expectHeadersShow(shown);
}

} // namespace
