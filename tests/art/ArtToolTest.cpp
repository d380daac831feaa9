/*
 * Runs the art tool as a separate process and judges it by its exit code, its printed text and the
 * files it leaves. A test writes a recipe into a temporary folder, builds it, and reads the
 * results back through the engine's own image, frame and zip code. Builds within one test share
 * the folder and the cache, so several tests depend on what an earlier build left there.
 */
#include "DownManager/ZipExtractor.h"
#include "engine/Caches.h"
#include "engine/Image.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using testing::HasSubstr;

constexpr Color kPureRed{255, 0, 0, 255};
constexpr Color kPureBlue{0, 0, 255, 255};

/// Runs the art tool in a temporary folder, on Resources/ there, and reads its work as the client does.
class ArtTool : public support::EngineTest {
protected:
    // Changes into the folder first, so relative paths in the arguments, the cache and the output
    // file lie inside it. Each run overwrites the file that printed() reads, so that shows the
    // latest run alone. A nonzero exit code gives false.
    bool run(const std::string& arguments)
    {
        const std::string command = "cd '" + folder.path().string() + "' && XDG_CACHE_HOME=" + cache + " '" +
                                    engine::libraryDirectory() + "art' " + arguments + " >printed 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // Replaces the package's one recipe but leaves the earlier output in place, which lets a
    // second call act as a rebuild.
    bool build(const std::string& recipe)
    {
        folder.write("Resources/p/a.art", recipe);
        return run("--build Resources out");
    }

    std::string printed() const { return folder.read("printed"); }
    fs::path built(const std::string& name) const { return folder.path() / "out/Resources/p" / name; }
    engine::Image image(const std::string& name) const { return engine::Image::load(built(name)).value(); }

    // Handed to the tool as XDG_CACHE_HOME. Being relative, it starts out empty with each test's
    // folder.
    std::string cache = "cache";
};

TEST_F(ArtTool, ExpandsNamesListsVariablesAndMacros)
{
    // Each recipe is paired with pieces its listing must contain in this order. In the first, $1
    // is the braces' value with its zero kept, $i counts from 0 and $n is the number of names:
    // a08.png gives 08/0/3. In the fifth, $w is 8, so copy 0 gives 1 and copy 1 gives 1 + 1 * -(8
    // - 5) = -2; the felt layer falls away because 8 < 8 is false. In the last, b defaults to
    // ${a}2, so u gives u followed by u2.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a{08..10}.png 1x1 text $1/$i/$n", {"a08.png", "08/0/3", "a09.png", "09/1/3", "a10.png", "10/2/3"}},
        {"{a,b}{,_on}.png {1,2}x3 text {x,y}{2:0..1}", {"a.png 1x3", "x0", "a_on.png", "x1", "b.png 2x3", "y0", "y1"}},
        {"{2..1,x{7,8}}.png 1x1 text {a,b}", {"2.png", "\"a", "1.png", "\"b", "x7.png", "\"a", "x8.png", "\"b"}},
        {"a.png 4x2*2x2:3 text $col$row{c:x,y,z}", {"4x2*2x2", "00x", "10y", "01z\"]\n"}},
        {"a.png 8x1 text $(1 + $k * -($w - 5)) repeat=2 | felt if=$($w<8)", {"\"1\"] [text", "\"-2\"]\n"}},
        {"a.png 1x1 text \"a | $$b\" #fff # remark", {"color=\"#fff\" text=\"a | $b\"]\n"}},
        {"set l=u,v\nmacro m a b=${a}2\n  text $a$b\n{0,1}.png 1x1 m {$l} dx=3", {"dx=\"3\" [text", "uu2", "vv2"}},
    };
    for (const auto& [recipe, pieces] : cases) {
        folder.write("a.art", recipe);
        ASSERT_TRUE(run("--list a.art")) << printed();
        size_t at = 0;
        // The search resumes where the last piece was found, so a piece that appears only earlier
        // in the listing fails.
        for (const std::string& piece : pieces)
            ASSERT_NE(at = printed().find(piece, at), std::string::npos) << piece << " in " << printed();
    }
}

TEST_F(ArtTool, NamesTheFileAndLineOfAFault)
{
    // Both files stay for all the cases, since build rewrites a.art alone. One includes itself;
    // the other is a plain file whose name a recipe also claims.
    folder.write("Resources/shared/loop.inc", "include loop.inc");
    folder.write("Resources/p/copied.png", "");
    const std::pair<std::string, std::string> cases[] = {
        {"\na.png 9x9 felt\n  buton", "a.art:3: unknown style 'buton'"},
        {"a.png 9x9 button colour=red", "a.art:1: 'button' has no parameter 'colour'"},
        {"macro m\n  rect mauve\na.png 9x9 m", "a.art:2: unknown colour 'mauve'"},
        {"a.png 9 felt", "a.art:1: '9' is not a size"},
        {"a{1,2.png 9x9 felt", "a.art:1: '{' is not closed"},
        {"a.png 9x9 text $x", "a.art:1: unknown variable '$x'"},
        {"a.png 9x9 felt dx=$(1/0)", "a.art:1: cannot calculate"},
        {"a.png 9x9*11 digits", "a.art:1: there are more cells than characters"},
        {"a.png 9x9 path \"M0 0L5\"", "a.art:1: cannot follow the path"},
        {"a.png 9x9 felt\n{a,b}.png 9x9 felt", "a.art:2: 'a.png' is made twice"},
        {"copied.png 9x9 felt", "is also made by Resources/p/a.art:1"},
        {"../a.png 9x9 felt", "lies outside its package"},
        {"sheet s.plist\n  a.png 9x9 felt", "a.art:1: the sheet has no 'end'"},
        {"macro m\n  m\na.png 9x9 m", "a.art:2: the macro 'm' never ends"},
        {"include shared/loop.inc", "loop.inc:1: 'loop.inc' includes itself"},
        {"sound a.wav moo", "a.art:1: unknown cue 'moo'"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_FALSE(build(recipe)) << recipe;
        EXPECT_THAT(printed(), HasSubstr(message));
    }
}

TEST_F(ArtTool, PlacesLayersAndWritesStraightAlpha)
{
    // The first picture has two cells of 20x10 side by side. The box fills the left 10 columns and
    // top 5 rows of each; the second cell is then flipped both ways, which moves its blue box to
    // columns 30 to 39 and rows 5 to 9.
    ASSERT_TRUE(
        build("a.png 20x10*2 rect {c:#f00,#00f} box=0,0,50%,5 | all flip={c:none,xy}\n"
              "half.png 4x4 rect #f00 alpha=0.5\n"
              "b.jpg 16x8 rect #00f\n"
              "long.png 600x20 text 一二三四五六七八九十一二三四五六七八九十一二三四五六七八九田 size=20 align=left"))
        << printed();
    const engine::Image cells = image("a.png");
    EXPECT_EQ(cells.at(9, 4), kPureRed);
    // The pixels just right of and just below the red box, and the second cell's old corner, must
    // be clear.
    EXPECT_EQ(cells.at(10, 4).a + cells.at(9, 5).a + cells.at(20, 0).a, 0);
    EXPECT_EQ(cells.at(30, 5), kPureBlue);
    // Half of 255 rounds to 128 in the alpha alone; red stays at 255 because the colour is not
    // multiplied by it.
    EXPECT_EQ(image("half.png").at(1, 1), (Color{255, 0, 0, 128}));
    // These two bytes open a JPEG file. JPEG is lossy, so the next check asks for strong blue, not
    // an exact colour.
    EXPECT_TRUE(folder.read(built("b.jpg")).starts_with("\xFF\xD8"));
    EXPECT_GT(image("b.jpg").at(15, 7).b - image("b.jpg").at(15, 7).r, 240);
    // Thirty characters of 20 pixels fill the 600 exactly, so column 590 is the middle of the last
    // one.
    EXPECT_GT(image("long.png").at(590, 10).a, 0) << "the last character of a long line is drawn";
}

TEST_F(ArtTool, GathersFramesIntoASheetThatTheEngineReads)
{
    // Frame 3, for example, is 13x17 in #33f, so its size and colour both tell which frame was
    // found.
    ASSERT_TRUE(build("sheet game/s.plist\n  a&{0..5}.png $(10+$i)x$(20-$i) rect #$1$1f\nend")) << printed();
    ASSERT_TRUE(engine::frames().addSheet(built("game/s.plist")));
    const engine::Image texture = image("game/s.png");
    for (int index = 0; index < 6; ++index) {
        const engine::Rect rect = engine::frames().find("a&" + std::to_string(index) + ".png").rect;
        ASSERT_EQ(rect.size(), engine::Size(10 + index, 20 - index));
        const Color expected{uint8_t(index * 0x11), uint8_t(index * 0x11), 255, 255};
        const int left = rect.origin().x, top = rect.origin().y;
        EXPECT_EQ(texture.at(left, top), expected);
        // The frame's last pixel: its width is 10 + index, so the last column is left + 9 + index,
        // and likewise for the rows.
        EXPECT_EQ(texture.at(left + 9 + index, top + 19 - index), expected);
        // Two clear pixels must come before a frame on the left and above, unless it touches the
        // sheet's edge, where there is nothing to read.
        EXPECT_TRUE(left == 0 || texture.at(left - 1, top).a + texture.at(left - 2, top).a == 0);
        EXPECT_TRUE(top == 0 || texture.at(left, top - 1).a + texture.at(left, top - 2).a == 0);
    }
}

TEST_F(ArtTool, PacksADownloadablePackageAndKeepsItOutOfTheBaseResources)
{
    folder.write("Resources/p/game/layout.json", "{}");
    ASSERT_TRUE(build("a.png 4x4 rect #f00\nsound s/win.mp3 win"));
    // With this marker present the next build must also take away the folder that the first build
    // put among the base resources.
    folder.write("Resources/p/DOWNLOADABLE", "");
    ASSERT_TRUE(build("a.png 4x4 rect #00f\nsound s/win.mp3 win"));
    EXPECT_FALSE(fs::exists(built("")));

    // Only a copied file changes here, so the zip must be packed anew although no picture differs.
    folder.write("Resources/p/game/layout.json", "[]");
    ASSERT_TRUE(run("--build Resources out --only p"));
    ASSERT_TRUE(extractZip(folder.path() / "out/Packages/p.zip", folder.path() / "unpacked"));
    EXPECT_EQ(folder.read("unpacked/p/game/layout.json"), "[]");
    EXPECT_EQ(engine::Image::decode(folder.read("unpacked/p/a.png")).value().at(0, 0), kPureBlue);
    // The file holds RIFF data in spite of its mp3 name.
    EXPECT_TRUE(folder.read("unpacked/p/s/win.mp3").starts_with("RIFF"));
    EXPECT_FALSE(fs::exists(folder.path() / "unpacked/p/a.art"));
}

TEST_F(ArtTool, RedrawsOnlyWhatChangedAndRemovesWhatIsGone)
{
    folder.write("Resources/other/data.txt", "kept");
    folder.write("Resources/p/ink.inc", "set ink=#f00");
    ASSERT_TRUE(build("include ink.inc\n{same,lost,old/gone}.png 4x4 rect\ninked.png 4x4 rect $ink"));
    // Marks the file: if the text survives the later build, the picture was not drawn again. The
    // deleted one must come back although its recipe stays the same.
    folder.write(built("same.png"), "untouched");
    fs::remove(built("lost.png"));

    EXPECT_FALSE(build("broken"));
    EXPECT_TRUE(fs::exists(built("inked.png"))) << "a fault removes nothing";

    // The inked.png line keeps its wording and only the included variable changes, so a redraw has
    // to follow from the expanded recipe.
    folder.write("Resources/p/ink.inc", "set ink=#00f");
    folder.write("Resources/p/a.art", "include ink.inc\n{same,lost}.png 4x4 rect\ninked.png 4x4 rect $ink");
    ASSERT_TRUE(run("--build Resources out --only p"));
    EXPECT_EQ(folder.read(built("same.png")), "untouched");
    EXPECT_EQ(image("lost.png").width, 4);
    EXPECT_EQ(image("inked.png").at(0, 0), kPureBlue);
    // The folder goes along with its last picture.
    EXPECT_FALSE(fs::exists(built("old")));
    EXPECT_EQ(folder.read("out/Resources/other/data.txt"), "kept");
}

TEST_F(ArtTool, SharesDrawnFilesThroughACacheThatItCanDoWithout)
{
    ASSERT_TRUE(build("a.png 4x4 rect"));
    // Puts a marker into the cached files. A build into a new output folder that yields the marker
    // must have copied from the cache instead of drawing.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path() / cache / "gamehall-art")) {
        if (entry.is_regular_file())
            folder.write(entry.path(), "cached");
    }
    ASSERT_TRUE(run("--build Resources second"));
    EXPECT_EQ(folder.read("second/Resources/p/a.png"), "cached");

    // No folder can be created under /dev/null, so the tool has to draw without a cache and still
    // give the same bytes as the first build.
    cache = "/dev/null";
    ASSERT_TRUE(run("--build Resources third")) << printed();
    EXPECT_EQ(folder.read("third/Resources/p/a.png"), folder.read(built("a.png")));
}

TEST_F(ArtTool, DrawsTheSamplerOfAllStyles)
{
    const std::string shot = engine::libraryDirectory() + "shots/engine/art-styles.png";
    // copy_file does not create missing parent folders. The recipe lies directly in Resources, so
    // its pictures come out directly in out/Resources.
    fs::create_directories(folder.path() / "Resources");
    fs::copy_file(engine::libraryDirectory() + "sampler.art", folder.path() / "Resources/sampler.art");
    ASSERT_TRUE(run("--build Resources out")) << printed();
    ASSERT_TRUE(run("--preview Resources/sampler.art '" + shot + "'")) << printed();

    for (const auto& entry : fs::directory_iterator(folder.path() / "out/Resources")) {
        if (entry.path().extension() != ".png")
            continue;
        const engine::Image picture = engine::Image::load(entry.path()).value();
        const size_t inked = std::ranges::count_if(picture.pixels, [](Color pixel) { return pixel.a > 0; });
        // More than a twentieth of the pixels must show something: a 100x100 picture needs over
        // 500. This catches a style that draws next to nothing.
        EXPECT_GT(inked, picture.pixels.size() / 20) << entry.path();
    }
}

} // namespace
