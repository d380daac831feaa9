#include "tests/support/Look.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LookTest : public support::EngineTest {
protected:
    std::vector<std::string> faults() { return support::lookFaults(director().screenshot()); }

    const std::string panel = writePicture("panel.png", {300, 160}, kBlue);
};

TEST_F(LookTest, APanelOrABarHidesTheTextBelowItOnlyWhileItIsOpaque)
{
    const float width = director().visibleRect().width;
    for (const std::string& picture : {panel, writePicture("bar.png", {width, 60}, kBlue)}) {
        SCOPED_TRACE(picture);
        stage().removeAllChildren();
        stage().addAt<Label>({.position = {width / 2, 300}, .name = "below"}, "below", 24);
        auto& cover = stage().addAt<Sprite>({.position = {width / 2, 300}}, picture);
        stage().addAt<Label>({.position = {width / 2, 300}, .name = "above"}, "above", 24);
        EXPECT_THAT(faults(), IsEmpty());

        cover.setOpacity(128);
        EXPECT_THAT(faults(), ElementsAre(HasSubstr("overlap: \"below\"")));

        // A see-through picture whose solid backing does not fade with it still hides what lies below.
        cover.setCascades(false);
        cover.addAt<Sprite>({.position = cover.size().center(), .z = -1}, picture);
        EXPECT_THAT(faults(), IsEmpty());
    }
}

TEST_F(LookTest, APictureHidesWhatLiesBelowItOnlyWhereItsPixelsAreSolid)
{
    // A marker: a solid rim around a clear middle, as a ring over a seat.
    Image ring(200, 80, kRed);
    for (int y = 10; y < 70; ++y) {
        for (int x = 10; x < 190; ++x)
            ring.at(x, y) = kTransparent;
    }
    ASSERT_TRUE(ring.savePng(folder.path() / "ring.png"));
    const std::string solid = writePicture("solid.png", {200, 80}, kRed);
    // A score that runs off the left edge of the screen, under the marker's middle.
    const float left = director().visibleRect().x;
    auto& score = stage().addAt<Label>({.position = {left + 20, 300}, .name = "score"}, "1234567890", 24);
    auto& marker = stage().addAt<Sprite>({.position = {left + 20, 300}}, "ring.png");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("off the screen: \"score\"")));

    marker.setPicture(solid);
    EXPECT_THAT(faults(), IsEmpty());

    // Two texts over each other, parted by the marker: through its middle they are still seen together.
    marker.setPicture("ring.png");
    for (Node* node : {static_cast<Node*>(&score), static_cast<Node*>(&marker)})
        node->setPosition({left + 200, 300});
    stage().addAt<Label>({.position = {left + 200, 300}, .name = "other"}, "0987654321", 24);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("overlap: \"score\"")));
    marker.setPicture(solid);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(LookTest, ATextInAWideBoxMeetsAButtonOnlyWhereItsLinesAre)
{
    const std::string knob = writePicture("knob.png", {40, 40}, kRed);
    stage().addAt<ui::Button>({.position = {520, 300}, .name = "knob"}, knob);
    auto& text = stage().addAt<Label>({.position = {300, 300}, .name = "text"}, "short", 24);
    text.setDimensions({410, 0});
    text.setAlignment(Align::Center);
    EXPECT_THAT(faults(), IsEmpty());

    text.setAlignment(Align::Right);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"short\" [447, 285")));
}

TEST_F(LookTest, ATextOnAnOpaquePanelDoesNotMeetTheButtonThePanelCovers)
{
    // The panel covers the button's upper half; the tip's text reaches beyond the button, so it is no caption of it.
    const std::string knob = writePicture("knob.png", {120, 40}, kRed);
    stage().addAt<ui::Button>({.position = {300, 200}, .name = "card"}, knob);
    auto& tip = stage().addAt<Sprite>({.position = {300, 280}}, panel);
    tip.addAt<Label>({.position = {150, 25}, .name = "tip"}, "a tip on the panel", 24);
    EXPECT_THAT(faults(), IsEmpty());

    tip.setOpacity(128);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("overlap: \"card\"")));
}

TEST_F(LookTest, APanelThatDimsTheScreenHidesWhatLiesBelowIt)
{
    const std::string knob = writePicture("knob.png", {40, 40}, kRed);
    stage().addAt<ui::Button>({.position = {300, 300}, .name = "knob"}, knob);
    stage().addAt<Label>({.position = {300, 300}, .name = "over"}, "over", 24);
    ASSERT_THAT(faults(), ElementsAre(HasSubstr("overlap:")));

    auto& mask = stage().addAt<ui::Panel>({.z = 1}, director().visibleRect().size());
    mask.setPosition(director().visibleRect().origin());
    mask.setBackgroundColor(kBlack.withAlpha(128));
    EXPECT_THAT(faults(), IsEmpty());
    mask.setBackgroundColor(kBlack.withAlpha(40));
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("overlap:")));
}

TEST_F(LookTest, AButtonAsLargeAsTheScreenIsTheBackgroundOfTheButtonsOnIt)
{
    const Rect visible = director().visibleRect();
    auto& ground = stage().addAt<ui::Button>({.position = visible.center(), .name = "ground"},
                                             writePicture("ground.png", visible.size(), kBlue));
    stage().addAt<ui::Button>({.position = {300, 300}, .name = "close"}, writePicture("knob.png", {40, 40}, kRed));
    EXPECT_THAT(faults(), IsEmpty());

    // A large button that leaves some of the screen free is one to read, and the small one lies over it.
    ground.setScale(0.9F);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("overlap: \"ground\"")));
}

} // namespace
} // namespace engine
