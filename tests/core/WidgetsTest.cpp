/*
 * Puts the game's widgets on a test stage, plays touches and time through the screen helper and
 * reads the resulting nodes, positions and texts. Widgets that report to a listener get a small
 * recording one, which can also refuse a touch. PageViewTest is itself the data source and the
 * delegate of the page views it builds, so its members hold what the view asked for and reported.
 * Many movements are animated, so a test advances the clock before it compares positions.
 */
#include "LibExSrc/ButtonGroup.h"
#include "LibExSrc/ClipText.h"
#include "LibExSrc/DotNode.h"
#include "LibExSrc/LCPageView.h"
#include "LibExSrc/LCPageView2.h"
#include "LibExSrc/LCScrollView.h"
#include "LibExSrc/NameLabel.h"
#include "LibExSrc/TouchSprite.h"
#include "core/CUtilEx.h"
#include "core/UIBase.h"
#include "engine/Caches.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using WidgetsTest = support::EngineTest;

TEST_F(WidgetsTest, EnablingWalksTheTreeOrOnlyTheList)
{
    auto& layer = stage().add<UILayer>();
    auto& button = layer.add().add<ui::Button>("ui/button_gold.png");
    // The check box sits inside a button. The walk passes through the plain node to reach the
    // button but stops there, so this box keeps its state.
    auto& nested = button.add<ui::CheckBox>();
    auto& box = layer.add<ui::CheckBox>();
    layer.enableWidget(layer, false);
    EXPECT_FALSE(button.isEnabled() || box.isEnabled());
    EXPECT_TRUE(nested.isEnabled());
    // With a list, only the listed widgets change and the tree is not walked, so the button stays
    // disabled.
    layer.enableWidget(layer, true, {&box});
    EXPECT_TRUE(box.isEnabled() && !button.isEnabled());

    // The last argument chooses how a disabled button looks: faint at opacity 125, or hidden.
    // Enabling brings back both visibility and full opacity.
    CUtilEx::enableBtn(&box, false, false);
    EXPECT_TRUE(box.isVisible() && box.opacity() == 125 && !box.isEnabled());
    CUtilEx::enableBtn(&box, false, true);
    EXPECT_FALSE(box.isVisible());
    CUtilEx::enableBtn(&box, true, false);
    EXPECT_TRUE(box.isVisible() && box.opacity() == 255 && box.isEnabled());
}

TEST_F(WidgetsTest, ARadioGroupAlwaysHasOneBoxChecked)
{
    struct Listener : ButtonGroupListen {
        // Asked before a tap takes effect; false vetoes the change.
        bool preButtonChecked(Node&, bool) override { return allows; }
        void onButtonChecked(Node& box) override { heard += box.name() + "! "; }
        void onCheckStatuChange(Node& box, bool checked) override { heard += box.name() + (checked ? "+ " : "- "); }
        bool allows = true;
        std::string heard;
    } listener;
    ButtonGroup group("tabs", &listener);
    auto& a = stage().addAt<ui::CheckBox>({.position = {100, 100}}, "ui/radio.png", "ui/radio_on.png");
    auto& b = stage().addAt<ui::CheckBox>({.position = {200, 100}}, "ui/radio.png", "ui/radio_on.png");
    // The boxes are added in the order b, a, yet the log below lists a first.
    group.addToGroup(b, "b");
    group.addToGroup(a, "a");

    group.setSelecte("a");
    screen.tap(b);
    screen.tap(b);
    // Each change reports both boxes, also when b is tapped again while checked. Only a tap adds
    // the "!" entry; choosing by name does not. The exchange empties the log for the next part.
    EXPECT_EQ(std::exchange(listener.heard, ""), "a+ b- a- b+ b! a- b+ b! ");

    // Three attempts that must change nothing: an unknown name, a vetoed tap and a tap on a
    // disabled group. The veto is lifted before the last one, so that the group's own switch is
    // what stops it.
    group.setSelecte("unknown");
    listener.allows = false;
    screen.tap(a);
    listener.allows = true;
    group.setGroubEnable(false);
    screen.tap(b);
    EXPECT_EQ(listener.heard, "");
    EXPECT_TRUE(b.isSelected() && !a.isSelected());
}

TEST_F(WidgetsTest, ATouchSpriteReportsTapsThatEndOnIt)
{
    struct Delegate : TouchSpriteDelegate {
        bool isTouchable(TouchSprite&) override { return touchable; }
        void onTouchSpriteEnd(TouchSprite&) override { ++taps; }
        bool touchable = true;
        int taps = 0;
    } delegate;
    auto& sprite = stage().addAt<TouchSprite>({.position = {100, 100}}, writePicture("face.png", {40, 40}));
    sprite.setTouchDelegate(&delegate);
    screen.tap(sprite.position());
    // The drag starts on the sprite, but 50 to the right is beyond its 40 pixels, so the release
    // does not count. The next tap is turned down by the delegate, which leaves one tap out of
    // three gestures.
    screen.drag(sprite.position(), {50, 0});
    delegate.touchable = false;
    screen.tap(sprite.position());
    EXPECT_EQ(delegate.taps, 1);
}

TEST_F(WidgetsTest, AClipTextCutsOrScrolls)
{
    auto& text = stage().addAt<ClipText>({.position = {100, 100}}, Size(100, 30), "小明", 20);
    const Label& label = text.getClipText();
    EXPECT_EQ(label.text(), "小明");
    // Ten characters of 20 are twice the width of 100.
    text.setString("一二三四五六七八九十");
    EXPECT_EQ(label.text(), "一二三...");

    text.setClipMode(emClipType::Scroll);
    EXPECT_EQ(label.text(), text.getString());
    // The marquee starts at the right edge of the field. It covers about 150 in the next 4.5 s, so
    // the following check sees it about halfway through its run.
    EXPECT_FLOAT_EQ(label.position().x, 100);
    screen.advance(4.5);
    screen.tap(Vec2(120, 115));
    EXPECT_NEAR(label.position().x, -50, 5) << "a tap does not disturb the marquee";
    screen.advance(31);
    // The run is over and the text rests at the start; only now does a tap set it moving again.
    EXPECT_EQ(label.position(), Vec2());
    screen.tap(Vec2(120, 115));
    screen.advance(1);
    EXPECT_LT(label.position().x, 0);
}

TEST_F(WidgetsTest, ANameLabelShowsItsTailOnlyWhileTheNameIsTooWide)
{
    auto& name = stage().addAt<NameLabel>({.position = {100, 100}}, "小明", 20);
    name.setSize({100, 30});
    EXPECT_THAT(screen.texts(), ElementsAre("小明"));
    name.setstring("一二三四五六七八九十");
    // The tail is a label of its own, listed after the name. The name itself must stay on one line
    // instead of wrapping.
    EXPECT_EQ(screen.texts().back(), "..");
    EXPECT_EQ(screen.all<Label>().front()->lineCount(), 1u);
    EXPECT_FLOAT_EQ(screen.top<Label>()->position().x, 85);
    name.setstring("小红");
    EXPECT_THAT(screen.texts(), ElementsAre("小红"));
}

TEST_F(WidgetsTest, DotsMarkTheCurrentPage)
{
    for (const char* name : {"off.png", "on.png"})
        frames().add(name, picture(writePicture(name, {8, 8})));
    auto& dots = stage().addAt<DotNode>({.position = {300, 100}}, "off.png", "on.png");
    dots.refreshDot(3);
    // Three dots have the indexes 0 to 2. The calls with 3 and -1 are ignored, so the middle dot
    // stays lit.
    for (const int index : {0, 1, 3, -1})
        dots.moveToDot(index);
    EXPECT_THAT(screen.pictures(), ElementsAre("off.png", "on.png", "off.png"));
    EXPECT_FLOAT_EQ(dots.children().front()->position().x, -75);
}

TEST_F(WidgetsTest, AFeedPushesOldCellsOutAndDeletesOnlyItsOwnFiles)
{
    const support::TempFolder elsewhere;
    const std::string own = folder.write("voice.dat", "x");
    const std::string foreign = elsewhere.write("precious.dat", "x");
    // This path begins with the test's own folder but climbs out of it to the foreign file, so
    // comparing the start of the text would not be enough to protect that file.
    const std::string roundabout = folder.path() / std::filesystem::relative(foreign, folder.path());
    auto& feed = stage().add<LCScrollViewType2>(Size(100, 200), 1);
    // A cell's name doubles as the path of its file. The first three cells are pushed out by the
    // last two, and a file is deleted only if it really lies in the folder.
    for (const std::string& name : {own, foreign, roundabout, std::string("older"), std::string("newer")}) {
        const auto cell = make<Node>();
        cell->setSize({100, 30});
        cell->setName(name);
        feed.addScrollViewCell(cell, 5);
    }
    screen.advance(0.3);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(foreign));
    ASSERT_EQ(feed.content().children().size(), 2u);
    EXPECT_FLOAT_EQ(feed.find("newer")->position().y, 0);
    // The newest cell sits at 0 and the one before it a cell height of 30 and a gap of 5 higher.
    EXPECT_FLOAT_EQ(feed.find("older")->position().y, 35);
    EXPECT_EQ(feed.find("older")->opacity(), 205);
}

class PageViewTest : public support::EngineTest, public LCPageView2DataSource, public LCPageView2Delegate {
protected:
    static constexpr Rect kArea{0, 30, 1136, 500};

    // Keeps a handle on each page the view asks for; a page built again replaces the earlier one.
    std::shared_ptr<Node> getPageAt(int index) override { return pages[index] = make<Node>(); }
    void refreshPageAt(Node&, int) override {}
    Size pageSizeAtIndex(LCPageView2&, int) override { return kArea.size(); }
    int numberOfPageInPageView(LCPageView2&) override { return count; }
    void didScrollToPage(Node&, int index) override { reported.push_back(index); }

    LCPageView2& addView(int pageCount)
    {
        // Set before the view is made, because the view asks for its pages while it is being
        // built.
        count = pageCount;
        auto& view = stage().add<LCPageView2>(*this, kArea, kArea, kArea.width);
        view.setPageDelegate(this);
        // True lets the view take swipes; the first test below switches this off and swipes in
        // vain.
        view.setInvalide(true);
        return view;
    }

    /// Drags by a distance whose last move is `lastMove`, and lets the pages settle.
    void swipe(float distance, float lastMove)
    {
        // Starts near the edge opposite the swipe, so that even 680 stays on the screen.
        const Vec2 start{distance < 0 ? 1100 : 30, 300};
        screen.press(start);
        // All but the last move is made in one jump, so lastMove alone decides whether the view
        // sees a flick.
        screen.moveTo(start + Vec2(distance - lastMove, 0));
        screen.moveTo(start + Vec2(distance, 0));
        screen.release();
        screen.advance(0.3);
    }

    int count = 0;
    std::map<int, std::shared_ptr<Node>> pages;
    std::vector<int> reported;
};

TEST_F(PageViewTest, AFlickTurnsOnePageAndASlowDragGoesByDistance)
{
    LCPageView2& view = addView(4);
    // Of the four pages only the first two are built at the start.
    EXPECT_EQ(pages.size(), 2u);
    struct Swipe {
        float distance;
        float lastMove;
        int page;
    };
    // A last move of 5 counts as a flick and turns one page even after 50; one of 4 does not. Then
    // the distance decides against half the width, 568: 450 falls back and 680 turns. The first
    // and the last swipe push against an end and stay on the page.
    for (const Swipe step : {Swipe{50, 5, 0},
                             {-50, -5, 1},
                             {-450, -4, 1},
                             {-680, -4, 2},
                             {680, 4, 1},
                             {-50, -9, 2},
                             {-50, -9, 3},
                             {-50, -9, 3}}) {
        swipe(step.distance, step.lastMove);
        ASSERT_EQ(view.getCurPage(), step.page) << step.distance;
        EXPECT_EQ(reported.back(), step.page);
        for (const auto& [index, page] : pages)
            EXPECT_NEAR(page->position().x, (index - step.page) * kArea.width, 0.1);
    }

    view.setInvalide(false);
    swipe(50, 9);
    // The pages are numbered 0 to 3, so 4 is out of range and page 3 stays.
    view.scrollToPage(4);
    EXPECT_EQ(view.getCurPage(), 3);
}

TEST_F(PageViewTest, PagesStopFarBeyondTheFirst)
{
    addView(2);
    screen.press(Vec2(30, 300));
    // The first move pulls the page 950 to the right. The second would make it 1070, but the page
    // stays where it was.
    for (const int x : {980, 1100})
        screen.moveTo({x, 300});
    EXPECT_FLOAT_EQ(pages[0]->position().x, 950);
    screen.release();
    screen.advance(0.3);
    EXPECT_NEAR(pages[0]->position().x, 0, 0.1);
}

TEST_F(PageViewTest, AnEmptyViewIgnoresSwipesAndAFixedListTurns)
{
    addView(0);
    auto& fixed = stage().add<LCPageView>(LCPageView::Pages{make<Node>(), make<Node>()}, kArea, 500);
    // Both views lie under the swipe. The empty one asks for no page and reports none, while the
    // fixed list moves by its page distance of 500.
    swipe(-50, -9);
    EXPECT_TRUE(pages.empty() && reported.empty());
    EXPECT_NEAR(fixed.getPageVec()[0]->position().x, -500, 0.1);
}

} // namespace
