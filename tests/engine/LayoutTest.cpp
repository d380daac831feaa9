/*
 * Checks how JSON layouts turn into node trees: placing, templates and repeats, faults, look-ups
 * and timelines. A test writes its JSON into the test's folder, builds the tree on the stage and
 * then asks the nodes, the screen or the logs what came of it. Most expected boxes can be worked
 * out by hand from a stage whose centre is (568, 320) and whose y axis points up.
 */
#include "engine/Shapes.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class LayoutTest : public support::EngineTest {
protected:
    LayoutTest()
    {
        writePicture("a_0.png", {40, 20});
        writePicture("a_1.png", {60, 30});
    }

    Node& show(const std::string& json)
    {
        // The text is stored as .json but asked for as .csb, so the loader has to map one name to
        // the other. A second call in the same test overwrites the file, and the new text must be
        // read, not one remembered from before.
        folder.write("screens/Test.json", json);
        return addLayout(stage(), "screens/Test.csb");
    }
};

TEST_F(LayoutTest, PlacesNodesByDefaultsSharesAndAnchors)
{
    Node& root = show(R"({"children": [
        {"panel": "bg", "size": [400, 200], "children": [
            {"button": "close", "pic": "a_{0,1}.png", "at": ["100%-20", "50%+5"], "tag": 7},
            {"image": "fixed", "pic": "a_0.png", "size": [10, 10], "anchor": "top-left", "at": [0, "100%"]},
            {"image": "free", "pic": "a_0.png"}]},
        {"node": "point", "at": [50, 60], "children": [{"image": "close", "pic": "a_0.png", "scale": [2, 1]}]}]})");

    // Without "at" a node is centred in its parent: 568 - 400 / 2 = 368 and 320 - 200 / 2 = 220.
    EXPECT_EQ(get<Panel>(root, "bg").worldBox(), Rect(368, 220, 400, 200));
    // 100%-20 of 400 is 380 and 50%+5 of 200 is 105; taking off half of 40 by 20 leaves (360, 95).
    EXPECT_EQ(get<Button>(root, 7).boundingBox(), Rect(360, 95, 40, 20));
    EXPECT_EQ(get<Sprite>(root, "point/close").worldBox(), Rect(10, 50, 80, 20));
    screen.press(7);
    EXPECT_TRUE(screen.showsPicture("a_1.png"));

    // A sprite with a "size" keeps it when its picture changes; one without takes on the new 60 by
    // 30 around the same centre (200, 100).
    get<Sprite>(root, "fixed").setPicture("a_1.png");
    get<Sprite>(root, "free").setPicture("a_1.png");
    EXPECT_EQ(get(root, "fixed").boundingBox(), Rect(0, 190, 10, 10));
    EXPECT_EQ(get(root, "free").boundingBox(), Rect(170, 85, 60, 30));
}

TEST_F(LayoutTest, RepeatsTemplatesAndOtherFiles)
{
    folder.write("shared/Seat.json", R"({"name": "seat", "size": [80, 80], "vars": {"who": "nobody"},
        "children": [{"label": "nick", "text": "${who}!"}]})");
    Node& root = show(R"({
        "templates": {"cell": {"label": "", "text": "$i$", "font": 30}},
        "children": [
            {"use": "cell", "name": "cell_$i", "tag": 10, "repeat": 3, "from": 1, "at": [100, 500], "step": [50, -40],
             "columns": 2},
            {"use": "shared/Seat.json", "at": [100, 100], "step": [200, 0], "tag": 20, "each": [
                "left", {"name": "right", "tag": 5, "vars": {"who": "me"}, "children": [{"label": "", "text": "$who"}]}]}
        ]})");

    EXPECT_THAT(screen.texts(), ElementsAre("1$", "2$", "3$", "nobody!", "me!", "me"));
    // With two columns the copies 1 and 2 share a row and copy 3 starts the next: x goes 100, 150,
    // 100 and y falls by 40 to 460. Tags count up from 10, so copy 3 has tag 12.
    EXPECT_EQ(get(root, "cell_2").position(), Vec2(150, 500));
    EXPECT_EQ(get(root, 12).position(), Vec2(100, 460));
    EXPECT_EQ(get<Label>(root, 12).fontSize(), 30);
    // A plain string in "each" is just a name, so "left" gets the first tag, 20. An object may
    // override more: "right" brings its own tag, variable and an added child, yet still moves one
    // step of 200 along.
    EXPECT_EQ(get(root, "left").tag(), 20);
    EXPECT_EQ(get(root, 5).position(), Vec2(300, 100));
}

TEST_F(LayoutTest, FaultsAreResourceErrorsAndLeaveSomethingUsable)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"children\": [", "Test.json: line 2"},
        {"[1]", "it is no object"},
        {R"({"children": [7]})", "a child is no object"},
        {R"({"image": "", "pic": "absent.png"})", "absent.png"},
        {R"({"label": "title", "colour": "red"})", "\"colour\""},
        {R"({"label": "", "color": "mauve"})", "mauve"},
        {R"({"at": [1]})", "two values"},
        {R"({"use": "nothing"})", "no template nothing"},
        {R"({"use": "screens/Test.json"})", "uses itself"},
        {R"({"children": [{"use": "screens/Test.json"}]})", "nested too deep"},
        {R"({"children": [{"repeat": 1000, "children": [{"repeat": 1000}]}]})", "too many nodes"},
    };
    // Nothing is taken off the stage between the cases, so the screenshot at the end has to draw
    // whatever the faulty layouts left there. Every case must log exactly one line, also where the
    // fault sits in a repeated or nested part.
    for (const auto& [json, error] : cases) {
        logs.clear();
        logs.expectResourceError(error);
        show(json);
        EXPECT_THAT(logs.lines(), ElementsAre(testing::HasSubstr(error))) << json;
    }
    director().screenshot();
}

TEST_F(LayoutTest, AMaskWithoutSizeDimsTheWholeScreen)
{
    folder.write("shared/Shade.json", R"({"templates": {"shade": {"panel": "Panel_bg", "fill": "#0000006e"}}})");
    stage().addAt<ColorLayer>({}, kWhite, winSize());
    for (const char* json : {R"({"children": [{"panel": "Panel_bg", "fill": "#0000006e", "touch": true}]})",
                             R"({"use": "shared/Shade.json", "children": [{"use": "shade"}]})"}) {
        Node& root = show(json);
        const Image shot = director().screenshot();
        // Alpha 0x6e is 110, so white shows through as 255 - 110 = 145. The points near two
        // opposite corners prove that the panel reaches the edges.
        for (const auto& [x, y] :
             {std::pair(2, 2), {shot.width / 2, shot.height / 2}, {shot.width - 3, shot.height - 3}})
            EXPECT_EQ(shot.at(x, y), Color(145, 145, 145)) << json << " at " << x << ", " << y;
        // Left in place, the first mask would darken the second one's shot below 145.
        root.removeFromParent();
    }
}

TEST_F(LayoutTest, FailedLookUpGivesADummyOffStage)
{
    for (const char* error : {"Absent.json", "\"ok\" is missing", "\"title\" is of another type"})
        logs.expectResourceError(error);

    EXPECT_FALSE(onClick(addLayout(stage(), "Absent.csb"), "ok", [] {}).isShown());
    auto& box = get<EditBox>(show(R"({"children": [{"label": "title", "text": "银行"}]})"), "title");
    box.setText("unseen");
    box.removeFromParent();
    EXPECT_THAT(screen.texts(), ElementsAre("银行"));
}

TEST_F(LayoutTest, TimelineMovesBetweenKeysAndEndsOnItsLastFrame)
{
    Node& root = show(R"({"children": [{"image": "star", "pic": "a_0.png"}], "timeline": {
        "star": {"at": {"10": [0, 0], "30": [200, 100]}, "pic": {"0": "a_0.png", "20": "a_1.png"}},
        "": {"opacity": {"0": 255, "60": 15}}}})");
    const auto& star = get<Sprite>(root, "star");
    bool finished = false;
    root.runAction(act::sequence(timeline("screens/Test.csb", 0, 30), [&] { finished = true; }));

    // One step is one timeline frame. A picture key switches at its frame, 20, with no blending,
    // while the position is halfway between frames 10 and 30 by then.
    screen.step(19);
    EXPECT_EQ(star.pictureName(), "a_0.png");
    screen.step();
    EXPECT_EQ(star.pictureName(), "a_1.png");
    EXPECT_EQ(star.position(), Vec2(100, 50));
    screen.step(9);
    EXPECT_FALSE(finished);
    screen.step();
    EXPECT_TRUE(finished);
    // Playback stops at frame 30 of a fade that runs to 60: 255 - 240 / 2 = 135.
    EXPECT_EQ(root.opacity(), 135);
}

} // namespace
} // namespace engine::ui
