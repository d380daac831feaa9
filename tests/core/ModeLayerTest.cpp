/*
 * Opens each kind of pop-up through HallDataMgr and works it as a player would, by taps and by
 * letting time pass. The tests fix the order in which a pop-up closes and calls back, which
 * touches it lets through and when it leaves by itself. The hall keeps track of the current
 * pop-up, so currentPopLayer() tells whether one is up. Others measure the screenshot and the
 * boxes of text and frame.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Shapes.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Look.h"

namespace {

using namespace engine;

class ModeLayerTest : public support::EngineTest {
protected:
    ModeLayerTest() { stage().addAt<Sprite>({.position = winSize().center()}, "ui/background.jpg"); }

    // The 0.3 seconds are part of the pop-up's life and count in tests that time its end. The
    // reference is good only until the pop-up closes.
    ModeLayer& show(ModeType type, const std::string& text, bool closable = false)
    {
        ModeLayer& popUp = *hall.AddpopLayer("系统提示", text, type, closable);
        screen.advance(0.3);
        return popUp;
    }

    HallDataMgr& hall = HallDataMgr::getInstance();
};

TEST_F(ModeLayerTest, AButtonClosesThePopUpBeforeItsCallbackRuns)
{
    int cancels = 0;
    ModeLayer& question = show(ModeType::Question, "您正在游戏中，强行退出会被扣分，确实要强退吗？");
    question.setCancelCallback([&] { ++cancels; });
    // The callback opens a pop-up of its own. If the question closed after the callback instead of
    // before it, it could take the new message down with it.
    question.setEnsureCallback([&] {
        EXPECT_FALSE(hall.currentPopLayer());
        hall.AddpopLayer("提示", "已退出", ModeType::Message);
    });
    screen.screenshot("popup-question");
    support::expectReadable("a question");
    screen.tap("pop_ensure");
    EXPECT_TRUE(screen.showsText("已退出"));
    screen.tap("pop_ensure");
    EXPECT_FALSE(screen.top<ModeLayer>());

    // Only this question is cancelled. A count of 1 also proves that the first one, which was
    // confirmed, never called its cancel callback.
    show(ModeType::Question, "?").setCancelCallback([&] { ++cancels; });
    screen.tap("pop_cancel");
    EXPECT_EQ(cancels, 1);
}

TEST_F(ModeLayerTest, AWaitTakesEveryTouchAndClosesOnlyIfItMay)
{
    int taps = 0;
    // A button of the screen beneath, which the waits keep from the player.
    auto& below = stage().addAt<ui::Button>({.position = {100, 100}}, "ui/button_gold.png");
    below.setTitle("开始游戏");
    below.onClick([&] { ++taps; });
    for (const ModeType type : {ModeType::Wait, ModeType::WaitText}) {
        show(type, "正在加载资源...");
        // Tapped by position, since the button lies beneath the wait; the tap must end there and
        // leave taps at 0.
        screen.tap(below.position());
        EXPECT_FALSE(screen.isShown("pop_close"));
    }
    EXPECT_EQ(taps, 0);

    // pop_close takes the wait away without calling the cancel callback.
    show(ModeType::WaitText, "正在加载资源...", true).setCancelCallback([] { FAIL(); });
    screen.screenshot("popup-wait");
    support::expectReadable("a wait");
    screen.tap("pop_close");
    screen.tap(below);
    EXPECT_EQ(taps, 1);
}

TEST_F(ModeLayerTest, AWaitGivesUpOnlyIfItIsStillUp)
{
    int giveUps = 0;
    // The first wait is closed after 10 seconds and the second is replaced by a reminder.
    // Advancing by the full patience would then fire a timer that had outlived its wait.
    hall.AddwaitLayer("", [&] { ++giveUps; });
    screen.advance(10);
    hall.closePopLayer();
    hall.AddwaitLayer("正在加载资源...", [&] { ++giveUps; });
    hall.AddpopLayer("提示", "已退出", ModeType::Reminder);
    screen.advance(kReplyPatience);
    EXPECT_EQ(giveUps, 0);

    // The wait is gone before the callback runs, and the message about the missing reply comes
    // after it.
    hall.AddwaitLayer("正在加载资源...", [&] {
        ++giveUps;
        EXPECT_FALSE(hall.currentPopLayer());
    });
    // 0.1 seconds before the patience ends nothing has happened; 0.2 seconds later, 0.1 past the
    // end, it has fired once.
    screen.advance(kReplyPatience - 0.1);
    EXPECT_EQ(giveUps, 0);
    screen.advance(0.2);
    EXPECT_EQ(giveUps, 1);
    ASSERT_TRUE(hall.currentPopLayer());
    EXPECT_EQ(hall.currentPopLayer()->type(), ModeType::Message);
    EXPECT_EQ(hall.currentPopLayer()->text(), kNoReplyText);
}

TEST_F(ModeLayerTest, ALongTextStaysInsideItsFrame)
{
    std::string text;
    for (int sentence = 0; sentence < 4; ++sentence)
        text += "您的网络不稳定，请检查网络设置以后重新登录。";
    show(ModeType::Message, text);
    screen.screenshot("popup-message");
    support::expectReadable("a long message");
    // World coordinates grow upwards: the lower edge of the text must not be below the upper edge
    // of the button.
    EXPECT_GE(screen.top<Label>()->worldBox().y, screen.find("pop_ensure")->worldBox().maxY());

    show(ModeType::Reminder, text);
    screen.screenshot("popup-reminder");
    support::expectReadable("a long reminder");
    const Label& label = *screen.top<Label>();
    // The frame grows with its text: a label 200 high needs a frame of 340.
    EXPECT_FLOAT_EQ(label.parent()->size().height, label.size().height + 140);
    // With the 0.3 seconds of show() the reminder is 1.1 seconds old here and still up; at 1.3 it
    // has gone by itself.
    screen.advance(0.8);
    EXPECT_TRUE(hall.currentPopLayer());
    screen.advance(0.2);
    EXPECT_FALSE(hall.currentPopLayer());
}

} // namespace

TEST_F(ModeLayerTest, NothingBehindShowsThroughTheFrameWhereItsTextLies)
{
    // Half the stage is white, half black; the frame of each kind lies across the seam.
    const Size half{winSize().width / 2, winSize().height};
    stage().addAt<ColorLayer>({.z = 1}, kBlack, winSize());
    // Added after the black layer at the same z, so it covers the left half of it.
    stage().addAt<ColorLayer>({.z = 1}, kWhite, half);
    for (const ModeType type : {ModeType::WaitText, ModeType::Message, ModeType::Reminder}) {
        SCOPED_TRACE(static_cast<int>(type));
        ModeLayer& popUp = show(type, "x");
        const Image shot = screen.screenshot("popup-backing");
        const auto framed = std::ranges::find_if(
            popUp.children(), [](const auto& child) { return dynamic_cast<const NineSlice*>(child.get()); });
        ASSERT_NE(framed, popUp.children().end());
        const Rect frame = (*framed)->worldBox();
        // World y grows upwards and image rows downwards, hence the subtraction. The 12 moves the
        // row above the centre: in a picture 648 high, a centre at 324 gives row 312.
        const int y = shot.height - static_cast<int>(frame.center().y) - 12;
        const int inset = 30;
        // Both points lie 30 inside the frame on the same row, one over white and one over black.
        // Equal colours mean that the frame lets nothing through.
        const Color onWhite = shot.at(static_cast<int>(frame.x) + inset, y);
        const Color onBlack = shot.at(static_cast<int>(frame.maxX()) - inset, y);
        EXPECT_EQ(onWhite, onBlack) << "at rows " << y;
        popUp.removeFromParent();
    }
}
