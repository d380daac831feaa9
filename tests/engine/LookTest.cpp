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

} // namespace
} // namespace engine
