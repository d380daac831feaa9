/*
 * Drives single widgets with simulated touches and keys and checks the order in which their
 * handlers run and the pixels they draw. Handlers append to the shared list of events, which a
 * test compares as a whole, so a call too many fails just like a missing one. Plain red, green and
 * blue pictures of 100 by 40 stand for the states of a widget, so one pixel tells which state is
 * drawn. The last test needs no stage and checks the log capture itself.
 */
#include "engine/Desktop.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest-spi.h>

namespace engine::ui {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSpot{300, 300};

class WidgetTest : public support::EngineTest {
protected:
    // The click handler notes the button's name; a test that sets its own click handler replaces
    // this one.
    Button& addButton(Node& parent, const std::string& name)
    {
        auto& button = parent.addAt<Button>({.position = kSpot, .name = name}, red);
        button.onClick([this, name] { events.push_back(name); });
        return button;
    }

    // World y counts from the bottom and picture rows from the top, so y 300 in a shot 640 high is
    // row 340. One world unit must be one pixel, and y must be above 0 to stay inside the picture.
    static Color pixelAt(Vec2 world)
    {
        const Image shot = director().screenshot();
        return shot.at(static_cast<int>(world.x), shot.height - static_cast<int>(world.y));
    }

    const std::string red = writePicture("red.png", {100, 40}, kRed);
    const std::string green = writePicture("green.png", {100, 40}, kGreen);
    const std::string blue = writePicture("blue.png", {100, 40}, kBlue);
    std::vector<std::string> events;
};

TEST_F(WidgetTest, PressEndsInAClickOnlyOnTheButton)
{
    auto& button = addButton(stage(), "click");
    std::vector<TouchPhase> phases;
    button.onTouch([&](TouchPhase phase) { phases.push_back(phase); });

    screen.tap(button);
    screen.drag(button, {200, 0}, 1);
    screen.press(button);
    button.setVisible(false);
    screen.release();

    using enum TouchPhase;
    // The tap gives Began and Ended. The drag ends 200 to the side of a button 100 wide and is
    // cancelled, and so is the press when the button is hidden under the finger. Of the three
    // presses one becomes a click.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled, Began, Cancelled));
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(WidgetTest, TouchesPassWidgetsThatAreHiddenOrDisabledButNotDimOnes)
{
    using Change = std::function<void(Menu&, Button&)>;
    // Each change is applied to a fresh menu whose item lies over the button "below". Without
    // swallowing, both get the click. The clipping menu is given no size, so its item lies outside
    // the part that can be touched.
    const std::vector<std::pair<Change, std::vector<std::string>>> cases{
        {[](Menu&, Button& top) { top.setBright(false); }, {"top"}},
        {[](Menu&, Button& top) { top.setSwallowTouches(false); }, {"top", "below"}},
        {[](Menu&, Button& top) { top.setEnabled(false); }, {"below"}},
        {[](Menu&, Button& top) { top.setTouchEnabled(false); }, {"below"}},
        {[](Menu& menu, Button&) { menu.setEnabled(false); }, {"below"}},
        {[](Menu& menu, Button&) { menu.setVisible(false); }, {"below"}},
        {[](Menu& menu, Button&) { menu.setClipping(true); }, {"below"}},
    };
    addButton(stage(), "below");
    for (const auto& [change, expected] : cases) {
        auto& menu = stage().add<Menu>();
        change(menu, menu.addItem({.position = kSpot}, red, green, [this] { events.push_back("top"); }));
        screen.tap(kSpot);
        // Taking the events out leaves the list empty for the next case.
        EXPECT_EQ(std::exchange(events, {}), expected);
        menu.removeFromParent();
    }
}

TEST_F(WidgetTest, HandlerMayReplaceItselfAndRemoveItsAncestor)
{
    Node& dialog = stage().add();
    auto& button = addButton(dialog, "ok");
    // The handler replaces itself and still uses its own capture afterwards, so it has to stay
    // alive until it returns. A text of 100 characters lives on the heap, where a handler
    // destroyed too early would be caught reading freed memory.
    button.onClick([&, text = std::string(100, 'x')] {
        button.onClick({});
        dialog.removeFromParent();
        events.push_back(text);
    });
    screen.tap("ok");
    screen.step();
    EXPECT_THAT(events, ElementsAre(std::string(100, 'x')));
    EXPECT_FALSE(screen.isShown("ok"));
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsState)
{
    auto& button = addButton(stage(), "button");
    button.setPictures(red, green, blue);
    // Disabling alone keeps the normal picture; the third picture appears when the button is no
    // longer bright.
    button.setEnabled(false);
    EXPECT_EQ(pixelAt(kSpot), kRed);
    button.setEnabled(true);
    screen.press(button);
    EXPECT_EQ(pixelAt(kSpot), kGreen);
    screen.release();
    button.setBright(false);
    EXPECT_EQ(pixelAt(kSpot), kBlue);

    // Without a third picture the red one is drawn in grey: equal parts of red, green and blue,
    // but not black.
    button.setDisabledPicture("");
    const Color grey = pixelAt(kSpot);
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(WidgetTest, CheckBoxRunsItsTouchHandlerThenTogglesThenTells)
{
    auto& box = stage().addAt<CheckBox>({.position = kSpot}, red, green);
    box.onTouch([&](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            events.push_back(box.isSelected() ? "ended on" : "ended off");
    });
    box.onChange([&](bool selected) { events.push_back(selected ? "on" : "off"); });

    // Setting the state from code calls no handler, which is why the expected events begin with
    // the tap.
    box.setSelected(true);
    EXPECT_EQ(pixelAt(kSpot), kGreen);
    screen.tap(box);
    box.setTitle("a long caption");
    box.setTitleBeside();
    // The box reaches 50 to the right of its middle, so a touch at 120 can only hit the caption
    // beside it.
    screen.tap(kSpot + Vec2(120, 0));
    EXPECT_THAT(events, ElementsAre("ended on", "off", "ended off", "on"));
}

TEST_F(WidgetTest, SliderTellsOfThePlayersChangesOnly)
{
    auto& slider = stage().addAt<Slider>({.position = kSpot}, red, "", green);
    slider.setScale(2);
    std::vector<int> values;
    slider.onChange([&](int percent) { values.push_back(percent); });

    slider.setPercent(140);
    EXPECT_EQ(slider.percent(), 100);
    // At scale 2 the bar runs from x 200 to 400, and 30 percent fills it up to 260. The pixels at
    // 255 and 265 lie on either side of that end.
    screen.slide(slider, 30);
    EXPECT_EQ(pixelAt(kSpot - Vec2(45, 0)), kGreen);
    EXPECT_EQ(pixelAt(kSpot - Vec2(35, 0)), kRed);
    screen.drag(slider, {-400, 0}, 2);
    // The drag starts in the middle, at 50, and both of its moves end at or beyond the left end.
    // The value 0 is told once, and the earlier call with 140 is not told at all.
    EXPECT_THAT(values, ElementsAre(30, 50, 0));
}

TEST_F(WidgetTest, EditBoxFiltersAndLimitsWhatIsTyped)
{
    struct Case {
        EditBox::Mode mode;
        std::string typed, kept;
    };
    auto& box = stage().addAt<EditBox>({.position = kSpot}, Size(200, 40), blue);
    box.setMaxLength(4);
    // The limit counts characters, not bytes: four Chinese characters are kept although they take
    // 12 bytes. In decimal mode the second point is dropped first, and the 1.2345 that is left is
    // cut to 1.23.
    for (const Case& each :
         {Case{EditBox::Mode::Any, "你好\n世界啊", "你好世界"}, Case{EditBox::Mode::Numeric, "-1a.2", "12"},
          Case{EditBox::Mode::Decimal, "1.2.345", "1.23"}}) {
        box.setMode(each.mode);
        screen.fill(box, each.typed);
        EXPECT_EQ(box.text(), each.kept);
    }
    box.setText("密码");
    box.setPassword(true);
    // The box is still being edited after the last fill, so the key reaches it without a tap. It
    // removes a whole character, not one of its three bytes.
    screen.pressBackspace();
    EXPECT_EQ(box.text(), "密");
    EXPECT_THAT(screen.texts(), ElementsAre("•"));
}

TEST_F(WidgetTest, ALongTextBeingTypedStartsWithAWholeCharacter)
{
    // White dots on the black stage: ink on the inner left edge of a box is a dot cut in half. Boxes of many widths
    // put that edge at every place within a dot.
    std::vector<int> cut;
    for (int width = 150; width < 200; width += 2) {
        auto& box = stage().addAt<EditBox>({.position = kSpot}, Size(static_cast<float>(width), 40));
        box.setPassword(true);
        screen.tap(box);
        // Thirty dots are meant to be too many for the widest box, so the start of the text has to
        // be cut off somewhere.
        box.setText(std::string(30, '1'));
        screen.step();
        const Rect area = box.worldBox();
        const float edge = area.x + 12;
        bool ink = false;
        for (float y = area.y + 1; y < area.maxY() - 1; ++y) {
            const Color pixel = pixelAt({edge + 0.5f, y});
            // A pixel counts as ink when its three colours average above 80, so faint smoothing at
            // the rim of a dot is let pass.
            ink |= pixel.r + pixel.g + pixel.b > 3 * 80;
        }
        if (ink)
            cut.push_back(width);
        box.removeFromParent();
    }
    EXPECT_THAT(cut, testing::IsEmpty());
}

TEST_F(WidgetTest, EditingEndsWithReturnATouchElsewhereAnotherBoxOrHiding)
{
    auto& box = stage().addAt<EditBox>({.position = kSpot}, Size(200, 40));
    auto& other = stage().addAt<EditBox>({.position = {600, 300}}, Size(200, 40));
    box.onBegin([&] { events.push_back("begin"); });
    box.onChange([&](const std::string& text) { events.push_back(text); });
    box.onEnd([&] { events.push_back("end"); });
    box.onReturn([&] { events.push_back("return"); });

    box.setText("a");
    screen.tap(box);
    screen.type("b");
    screen.pressEnter();
    // The first "a" was set from code and is not told. Editing ends before the return handler
    // runs.
    EXPECT_THAT(events, ElementsAre("begin", "ab", "end", "return"));

    // Hiding comes last because nothing shows the box again for a further tap.
    const std::vector<std::function<void()>> endings{[&] { screen.tap(Vec2(10, 10)); }, [&] { other.beginEditing(); },
                                                     [&] { box.setVisible(false); }};
    for (const auto& end : endings) {
        events.clear();
        screen.tap(box);
        end();
        screen.step();
        EXPECT_THAT(events, ElementsAre("begin", "end"));
    }

    screen.tap(other);
    // Removing a box while it is edited has to give the keyboard back, or keys would go on to a
    // box that is gone.
    other.removeFromParent();
    EXPECT_FALSE(input().isCapturingText());
}

TEST_F(WidgetTest, ScreenRefusesTapsThatAPlayerCouldNotMake)
{
    auto& button = addButton(stage(), "ok");
    button.setActive(false);
    // The failure raised by the tap is expected here, and its message must contain the given
    // words. Each hindrance is undone before the next, except the shield, which stays: a hidden
    // button is reported as hidden even under it.
    EXPECT_NONFATAL_FAILURE(screen.tap("ok"), "is disabled");
    button.setActive(true);
    button.setPosition({-200, 0});
    EXPECT_NONFATAL_FAILURE(screen.tap("ok"), "off the screen");
    button.setPosition(kSpot);
    stage().addAt<Layer>({.name = "shield"}).setTouchListener({});
    EXPECT_NONFATAL_FAILURE(screen.tap("ok"), "\"shield\"");
    button.setVisible(false);
    EXPECT_NONFATAL_FAILURE(screen.tap("ok"), "missing or hidden");
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(WidgetTest, WebViewLoadsOnlyWebAddresses)
{
    auto& view = stage().add<WebView>(Size{300, 200}, "https://pages.example/a.aspx?x=1");
    for (const std::string refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://pages.example/", "about:blank", "http:", ""}) {
        // A refused address leaves the page before it in place and is logged. "http:" is refused
        // as well, since it names no host.
        view.loadUrl(refused);
        EXPECT_EQ(view.url(), "https://pages.example/a.aspx?x=1") << refused;
        EXPECT_TRUE(logs.contains("not " + refused)) << refused;
    }
    // The scheme is accepted in capitals, and the address is kept as it was written.
    view.loadUrl("HTTP://Pages.Example/b");
    EXPECT_EQ(view.url(), "HTTP://Pages.Example/b");
    // Without a display the view shows the address in place of the page, and starts no toolkit.
    EXPECT_TRUE(screen.showsText("HTTP://Pages.Example/b"));
    director().screenshot();
    EXPECT_FALSE(view.showsPage());
    EXPECT_EQ(startedDesktop(), nullptr);
}

TEST(LogCapture, UnexpectedResourceErrorFailsTheTest)
{
    const auto missPicture = [] {
        // The capture lives inside the lambda, so whatever it reports, at the error or on leaving
        // scope, falls within the expectation below.
        const support::LogCapture logs;
        logResourceError("Missing picture a.png");
    };
    EXPECT_NONFATAL_FAILURE(missPicture(), "a.png");
}

} // namespace
} // namespace engine::ui
