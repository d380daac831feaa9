/*
 * Draws small scenes and compares single pixels of a screenshot, or of a label rendered to an
 * image, with colours worked out by hand. Most tests build nodes on the stage, step the clock
 * where something moves, and hand points to expectPixels. The later ones turn to the caches for
 * textures and sheet frames: which file a name stands for, what survives a removal, and how
 * failures are reported. Test pictures are written to the test's own folder, and flag serves where
 * left, right and corner must be told apart.
 */
#include "engine/Caches.h"
#include "engine/Clipping.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

/// Compares the stage's pixels at points of the world.
class Drawing : public support::EngineTest {
protected:
    static void expectPixels(std::initializer_list<std::pair<Vec2, Color>> points)
    {
        const Image shot = director().screenshot();
        for (const auto& [point, expected] : points) {
            // World y grows upwards while image rows count from the top, so y = 0 reads the last
            // row.
            const Color seen = shot.at(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
            const int error =
                std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b);
            // The tolerance of 6 is for the three channels together and leaves room for rounding
            // in blending. Alpha is not compared.
            EXPECT_LE(error, 6) << "at " << point.x << ", " << point.y << " is " << +seen.r << ' ' << +seen.g << ' '
                                << +seen.b;
        }
    }

    /// 40 x 20: red on the left, blue on the right, and green in the top left corner.
    static Image flag()
    {
        Image image(40, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = x >= 20 ? kBlue : x < 8 && y < 8 ? kGreen : kRed;
        }
        return image;
    }
};

TEST_F(Drawing, TransformsComposeAndAgreeWithTheHitTest)
{
    auto& parent = stage().addAt({{100, 100}});
    parent.setScale(2);
    auto& sprite = parent.addAt<Sprite>({{50, 50}}, flag());
    // The centre lands at 100 + 2 * 50 = 200 on both axes and the flag is drawn 80 x 40, so it
    // covers x 160 to 240 and y 180 to 220. The green corner is 16 wide, up to x = 176.
    expectPixels({{{165, 215}, kGreen}, {{165, 185}, kRed}, {{235, 200}, kBlue}, {{245, 200}, kBlack}});

    sprite.setRotation(90);
    // A positive angle turns clockwise: the left end goes up, the green corner moves to the top
    // right, and (235, 200) falls outside the box, now 40 wide.
    expectPixels({{{215, 235}, kGreen}, {{200, 165}, kBlue}, {{235, 200}, kBlack}});
    EXPECT_TRUE(sprite.hitTest({200, 165}));
    EXPECT_FALSE(sprite.hitTest({235, 200}));

    sprite.setFlippedX(true);
    // The flip happens in the sprite's own axes before the turn, so green moves along the flag's
    // length, from the top to the bottom.
    expectPixels({{{215, 165}, kGreen}});
}

TEST_F(Drawing, OrderTintOpacityGreyAndAdditiveBlending)
{
    const Size square{20, 20};
    stage().addAt<ColorLayer>({.z = 1}, kRed, square);
    stage().addAt<ColorLayer>({.z = 1}, kGreen, square);
    // Added last but with a lower z, so it lies beneath the squares. Between the squares of equal
    // z, the later green one wins.
    stage().addAt<ColorLayer>({.z = 0}, kBlue, Size(100, 20));
    auto& faded = stage().addAt({{30, 10}});
    // The opacity is set on the parent and must reach the child: white tinted red at 128 of 255
    // over blue gives 128 red and 127 blue.
    faded.setOpacity(128);
    faded.add<Sprite>(Image(20, 20, kWhite)).setColor(kRed);
    stage().addAt<Sprite>({{50, 10}}, Image(20, 20, kRed)).setBlend(Blend::Additive);
    stage().addAt<Sprite>({{70, 10}}, Image(20, 20, kGreen)).setGrey(true);
    expectPixels(
        {{{10, 10}, kGreen}, {{30, 10}, {128, 0, 127}}, {{50, 10}, {255, 0, 255}}, {{70, 10}, {169, 169, 169}}});
}

TEST_F(Drawing, ClipsByRectangleAndByStencilEvenNested)
{
    auto& window = stage().addAt<ClipRect>({{100, 100}}, Rect(0, 0, 100, 60));
    const auto disc = make<DrawNode>();
    disc->drawCircle({}, 50, kWhite);
    auto& fill = window.addAt<ClipStencil>({{50, 50}}, disc).addAt<ColorLayer>({{-200, -200}}, kRed);
    stage().addAt<ColorLayer>({{300, 300}}, kBlue, Size(20, 20));
    // The rectangle spans x 100 to 200 and y 100 to 160; the disc has radius 50 around (150, 150).
    // (105, 105) is in the rectangle only and (150, 165) in the disc only, so both stay black. The
    // blue square, drawn afterwards, shows that clipping ends with its node.
    expectPixels(
        {{{150, 110}, kRed}, {{105, 105}, kBlack}, {{150, 155}, kRed}, {{150, 165}, kBlack}, {{310, 310}, kBlue}});
    // Touches must respect both clips too, so that a hidden part of the fill cannot be hit.
    EXPECT_TRUE(fill.hitTest({150, 155}));
    EXPECT_FALSE(fill.hitTest({150, 165}));
}

TEST_F(Drawing, ProgressNineSliceAndDigits)
{
    const auto white = writePicture("white.png", {100, 100});
    stage()
        .addAt<ProgressTimer>({{50, 50}}, white, ProgressTimer::Direction::Clockwise)
        .runAction(act::progressTo(1, 75));
    stage().addAt<ProgressTimer>({{250, 50}}, white, ProgressTimer::Direction::RightToLeft).setPercent(30);
    flag().savePng(folder.path() / "flag.png");
    // Corners keep their size: 14 from the left is past the 10 wide corner and shows red, where a
    // plain tenfold stretch would still show green.
    stage().addAt<NineSlice>({{200, 300}}, "flag.png", Size(400, 200)).setInsets({10, 10, 10, 5});
    // The picture holds two cells counted from '.', so '.' is the red one and '/' the blue one.
    // The 'x' has no cell: it draws nothing but keeps its width of 20.
    stage().addAt<AtlasLabel>({{500, 0}}, "/x.", "flag.png", Size(20, 20), '.');
    // Thirty steps are half a second, so the first timer is halfway to 75, at 37.5 percent or 135
    // degrees clockwise from the top. (95, 20) lies at about 124 degrees and is filled; (60, 5) at
    // about 167 is not.
    screen.step(30);
    expectPixels({{{90, 90}, kWhite},
                  {{95, 20}, kWhite},
                  {{60, 5}, kBlack},
                  {{10, 90}, kBlack},
                  {{275, 50}, kWhite},
                  {{265, 50}, kBlack},
                  {{4, 396}, kGreen},
                  {{14, 396}, kRed},
                  {{396, 204}, kBlue},
                  {{510, 5}, kBlue},
                  {{530, 5}, kBlack},
                  {{550, 5}, kRed}});
}

TEST_F(Drawing, ChineseTextIsMeasuredWrappedAndInkedInsideItsBox)
{
    const auto label = make<Label>("一二三四五六", 20);
    EXPECT_EQ(label->size(), Size(120, 25));
    label->setDimensions({70, 0});
    // Three characters of 20 fit into 70, so six take two lines of 25. The width reported is the
    // one that was set, not the 60 in use.
    EXPECT_EQ(label->size(), Size(70, 50));

    // The character for "one" is a single stroke across the middle, which a missing glyph's box is not.
    label->setText("一");
    label->setAnchor({});
    const Image ink = renderToImage(*label, label->size());
    std::vector<int> inkedRows;
    for (int y = 0; y < ink.height; ++y) {
        // Column 10 runs through the middle of the 20 wide character, so a single stroke inks one
        // or two rows there.
        if (ink.at(10, y).a > 100)
            inkedRows.push_back(y);
    }
    ASSERT_THAT(inkedRows.size(), testing::AnyOf(1u, 2u));
    EXPECT_NEAR(inkedRows.front(), 11.5, 2);

    // The last character is cut after two of its three UTF-8 bytes; the label must still lay
    // itself out.
    label->setText("broken \xE4\xB8");
    EXPECT_GT(label->size().height, 0);
}

TEST_F(Drawing, EmojiKeepTheirColoursInTintedTextAndBreakBetweenThemselves)
{
    const std::string smile = "\xF0\x9F\x98\x80";
    const auto label = make<Label>("你" + smile + "好", 20, kBlack);
    const float alone = Label::measure(smile, 20, false).width;
    EXPECT_NEAR(label->size().width, 2 * Label::measure("你", 20, false).width + alone, 1);
    EXPECT_GT(alone, 15);
    EXPECT_LT(alone, 30);

    // Black text, yet the face in the middle is yellow, which no missing glyph's box is.
    label->setAnchor({});
    const Image ink = renderToImage(*label, label->size());
    int yellow = 0;
    for (const Color pixel : ink.pixels)
        yellow += pixel.a > 200 && pixel.r > 200 && pixel.g > 150 && pixel.b < 100 ? 1 : 0;
    // A face that is tinted black with the text, or replaced by an outline, would not reach 40
    // yellow pixels.
    EXPECT_GT(yellow, 40);

    std::string row;
    for (int i = 0; i < 10; ++i)
        row += smile;
    label->setText(row);
    // Three faces fit into 3.5 widths, so ten make lines of 3, 3, 3 and 1, though there is no
    // space to break at.
    label->setDimensions({alone * 3.5F, 0});
    EXPECT_EQ(label->size().height, 4 * Label::measure(smile, 20, false).height);
}

TEST_F(Drawing, AWrappedLineEndsAfterAClauseWhereThatTakesNoMoreLines)
{
    const auto width = [](const char* text) { return make<Label>(text, 20)->size().width; };
    const auto label = make<Label>("", 20);
    // Room for ten characters of 20, with 5 to spare that cannot hold an eleventh.
    label->setDimensions({10 * 20 + 5, 0});
    // Ten characters fit a line: "一二三四五六七，八九" would split the clause "八九十".
    label->setText("一二三四五六七，八九十");
    EXPECT_EQ(label->lineCount(), 2u);
    // linesBox gives the widest line, while size would give the set width. Here that is the first
    // line, eight characters with its comma against three in the second.
    EXPECT_FLOAT_EQ(label->linesBox().width, width("一二三四五六七，"));
    // No mark in the line's last third: it breaks where the line is full.
    label->setText("一二，三四五六七八九十一");
    EXPECT_FLOAT_EQ(label->linesBox().width, width("一二，三四五六七八九"));
    // Ending at the clause would need a third line, which a box of two may not have.
    label->setText("一二三四五六七，八九十一二三四五六七八");
    EXPECT_EQ(label->lineCount(), 2u);
    // Ending after the comma would leave eleven characters for a line of ten, so the first line is
    // filled instead.
    EXPECT_FLOAT_EQ(label->linesBox().width, width("一二三四五六七，八九"));
}

TEST_F(Drawing, DesignResolutionCropsOrStretches)
{
    stage().addAt<ColorLayer>({{0, 0}}, kRed, Size(284, 284));
    director().setDesignResolution({568, 568}, ResolutionPolicy::ExactFit);
    // The screen is 1136 x 640, so x is doubled and y grows by 640 / 568. The square of 284
    // becomes 568 wide and 320 high.
    expectPixels({{{560, 315}, kRed}, {{575, 315}, kBlack}, {{560, 325}, kBlack}});
    director().setDesignResolution({568, 668}, ResolutionPolicy::NoBorder);
    // NoBorder takes the larger scale, 2, on both axes. Then 320 of the 668 units fit in height,
    // and the cut is shared equally: (668 - 320) / 2 = 174 at the bottom.
    EXPECT_EQ(director().visibleRect(), Rect(0, 174, 568, 320));
    // The square's top is at (284 - 174) * 2 = 220.
    expectPixels({{{560, 215}, kRed}, {{560, 225}, kBlack}});
}

TEST_F(Drawing, TransitionsShowBothScenes)
{
    using enum Transition::Kind;
    const std::tuple<Transition::Kind, Color, Color> leftEdgeAndMiddle[]{{Fade, kBlack, kBlack},
                                                                         {ProgressInOut, kRed, kBlue},
                                                                         {ProgressOutIn, kBlue, kRed},
                                                                         {SlideInFromRight, kRed, kBlue}};
    const auto filled = [](Color color) {
        auto scene = make<Scene>();
        scene->add<ColorLayer>(color);
        return scene;
    };
    for (const auto& [kind, edge, middle] : leftEdgeAndMiddle) {
        director().replaceScene(filled(kRed));
        // Lets the red scene take its place first, so that the transition has something to start
        // from.
        screen.step();
        director().replaceScene(filled(kBlue), {kind, 1});
        // One step past the middle of the one second transition, so the slide has brought the blue
        // scene just over the centre.
        screen.step(31);
        expectPixels({{{5, 320}, edge}, {{568, 320}, middle}});
    }
}

TEST_F(Drawing, OneNameMeansAnotherFileInAnotherGameAndSpritesOutliveTheCache)
{
    writePicture("one/game/bg.png", {20, 20}, kRed);
    writePicture("two/game/bg.png", {20, 20}, kBlue);
    files().addSearchPath("one");
    stage().addAt<Sprite>({{10, 10}}, "game/bg.png");
    // Both spellings lead to the same file and must share one texture, in spite of the doubled
    // slash.
    EXPECT_EQ(textures().load("game//bg.png"), textures().load("one/game/bg.png"));
    // The new path goes in front, so the same name now finds the blue picture, even though the red
    // one is cached.
    files().addSearchPath("two/", true);
    stage().addAt<Sprite>({{30, 10}}, "game/bg.png");
    // The sprites hold their own share of the textures and must still draw after the cache lets go
    // of them.
    textures().clear();
    expectPixels({{{10, 10}, kRed}, {{30, 10}, kBlue}});
}

TEST_F(Drawing, SheetsAnimateAndBrokenFilesAreReportedOnce)
{
    flag().savePng(folder.path() / "sheet.png");
    const auto plist = [](const std::string& second) {
        return "<plist><dict><key>frames</key><dict><key>f0</key><dict><key>frame</key><string>{{0,0},{20,20}}</"
               "string></dict>"
               "<key>f1</key><dict><key>frame</key><string>" +
               second + "</string></dict></dict></dict></plist>";
    };
    folder.write("sheet.plist", plist("{{20,0},{20,20}}"));
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    stage().addAt<Sprite>({{10, 10}}).runAction(act::forever(act::animate(numberedAnimation("f%d", 0, 1, 0.1f))));
    // Five steps are 0.083 seconds, still within the first frame's 0.1; the sixth brings the
    // second frame.
    screen.step(5);
    expectPixels({{{15, 5}, kRed}});
    screen.step();
    expectPixels({{{15, 5}, kBlue}});

    folder.write("cut.png", folder.read("sheet.png").substr(0, 60));
    folder.write("cut.plist", "<plist><dict><key>fra");
    // The frame would reach x = 50 in a picture 40 wide, so the whole sheet is refused.
    folder.write("outside.plist", plist("{{30,0},{20,20}}"));
    stage().add<Sprite>("cut.png");
    stage().add<Sprite>("cut.png");
    stage().add<Sprite>("absent.png");
    EXPECT_FALSE(frames().addSheet("cut.plist"));
    EXPECT_FALSE(frames().addSheet("outside.plist", "sheet.png"));
    // Drawing must cope with the sprites whose pictures could not be loaded.
    director().screenshot();
    for (const char* name : {"cut.png", "absent.png", "cut.plist", "outside.plist"}) {
        logs.expectResourceError(name);
        EXPECT_EQ(logs.count(name), 1u) << name;
    }
}

TEST_F(Drawing, ASheetThatGoesGivesBackTheFramesThatItCovered)
{
    flag().savePng(folder.path() / "sheet.png");
    const auto plist = [](const std::string& frames) {
        return "<plist><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict>"
               "</plist>";
    };
    const auto frame = [](const char* name, int x) {
        return "<key>" + std::string(name) + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{20,20}}</string></dict>";
    };
    folder.write("lobby.plist", plist(frame("blank", 0) + frame("lobby_only", 0)));
    folder.write("table.plist", plist(frame("blank", 20) + frame("table_only", 20)));
    // -1 stands for an unknown name, since the frames here start at 0 or 20.
    const auto leftOf = [](const char* name) { return frames().find(name) ? frames().find(name).rect.x : -1.f; };

    ASSERT_TRUE(frames().addSheet("lobby.plist"));
    ASSERT_TRUE(frames().addSheet("table.plist"));
    EXPECT_EQ(leftOf("blank"), 20);
    frames().removeSheet("table.plist");
    EXPECT_EQ(leftOf("blank"), 0) << "the lobby's frame went with the table's sheet";
    EXPECT_EQ(leftOf("table_only"), -1);
    EXPECT_EQ(leftOf("lobby_only"), 0);

    // A sheet loaded again is the one in force, and once only.
    ASSERT_TRUE(frames().addSheet("table.plist"));
    // The lobby's sheet was loaded already. Loading it again moves it in front of the table's, and
    // the single removal below must take it away completely.
    ASSERT_TRUE(frames().addSheet("lobby.plist"));
    EXPECT_EQ(leftOf("blank"), 0);
    frames().removeSheet("lobby.plist");
    EXPECT_EQ(leftOf("blank"), 20);
    frames().removeSheet("table.plist");
    EXPECT_EQ(leftOf("blank"), -1);
    EXPECT_EQ(frames().size(), 0u);
}

TEST_F(Drawing, AsynchronousLoadsCompleteOnTheEngineThreadAlsoOnFailure)
{
    const auto thread = std::this_thread::get_id();
    std::vector<bool> loaded;
    const auto done = [&](const std::shared_ptr<const Texture>& texture) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        loaded.push_back(texture != nullptr);
    };
    logs.expectResourceError("absent.png");
    logs.expectResourceError("corrupt picture");
    // The same size, with its header and its end, and other bytes between them: the decoder itself refuses it.
    std::string garbled = folder.read(writePicture("garbled.png", {4, 4}));
    // The first 33 bytes are the PNG signature and header chunk, the last 12 the end chunk.
    std::fill(garbled.begin() + 33, garbled.end() - 12, 'x');
    folder.write("garbled.png", garbled);

    // Dropping the token at once cancels the callback, so this load must leave no entry in the
    // list.
    textures().loadAsync(writePicture("dead.png", {4, 4}), done).reset();
    const Token good = textures().loadAsync(writePicture("good.png", {4, 4}), done);
    const Token bad = textures().loadAsync("absent.png", done);
    const Token corrupt = textures().loadAsync("garbled.png", done);
    // Callbacks run on this thread, so it has to keep pumping until the loads are done. The tokens
    // above must live that long.
    screen.pumpUntil([] { return textures().pendingCount() == 0; });
    EXPECT_THAT(loaded, testing::ElementsAre(true, false, false));
    EXPECT_EQ(logs.count("corrupt picture"), 1u);
}

} // namespace
