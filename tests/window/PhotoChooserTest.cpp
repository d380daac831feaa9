#include "host/Host.h"
#include "tests/window/WindowJourney.h"

namespace window_test {
namespace {

constexpr char kChooser[] = "选择头像图片";

class PhotoChooserTest : public WindowJourney {
protected:
    void openChooser()
    {
        click("Button_head");
        click("custom_head");
        ASSERT_TRUE(runUntil([] { return display().showsWindow(kChooser); }));
        display().focusWindow(kChooser);
    }

    size_t uploads() { return servers.received(standin::Line::Login, 3, 123).size(); }

    /// Clicks one of the chooser's two buttons at its bottom right corner, "打开" or "取消", and checks that the
    /// toolkit complained of nothing while it handled the click.
    void answer(bool open)
    {
        const engine::Rect chooser = display().windowOf(kChooser);
        const size_t complaints = logs.count("CRITICAL");
        display().click({chooser.maxX() - (open ? 49.0f : 138.0f), chooser.maxY() - 22});
        EXPECT_TRUE(runUntil([] { return !display().showsWindow(kChooser); }));
        runFor(0.5);
        EXPECT_EQ(logs.count("CRITICAL"), complaints);
    }

    /// Presses a key or types into the chooser, and waits until the chooser has shown it and come to rest (it
    /// completes typed paths as it goes).
    void intoChooser(const std::function<void()>& keys)
    {
        const engine::Rect chooser = display().windowOf(kChooser);
        engine::Image before = display().grab();
        keys();
        EXPECT_TRUE(runUntil([&] { return changedShare(before, display().grab(), chooser) > 0; }));
        EXPECT_TRUE(runUntil([&] {
            before = display().grab();
            runFor(0.5);
            return changedShare(before, display().grab(), chooser) == 0;
        }));
    }
};

TEST_F(PhotoChooserTest, TheChosenPhotoIsUploadedAndCancellingSendsNothing)
{
    const std::string photo = (folder.path() / "head.png").string();
    engine::Image(120, 120, {40, 160, 220}).savePng(photo);
    start();
    logIn();
    click("head_back_btn");

    openChooser();
    shoot("photo_chooser");
    // Asked again, the open chooser comes to the front; no second one opens. The modal chooser keeps the clicks from
    // the game's window here, so the photo button's call to the host stands for the press.
    host::current().openphoto();
    runFor(1);
    EXPECT_EQ(display().windowsNamed(kChooser), 1);
    answer(false);
    EXPECT_EQ(uploads(), 0u);

    openChooser();
    // The player types the file's path into the chooser's location box.
    intoChooser([] { display().pressKey("ctrl+l"); });
    intoChooser([&] { display().typeText(photo); });

    answer(true);
    const bool uploaded = runUntil([this] { return uploads() == 1; });
    shoot("photo_chosen");
    ASSERT_TRUE(uploaded);
    EXPECT_FALSE(display().showsWindow(kChooser));
    const standin::Bytes upload = servers.received(standin::Line::Login, 3, 123).front();
    ASSERT_EQ(upload.size(), 9352u);
    // The first pixel of the picture, in the order blue, green, red.
    EXPECT_EQ(upload.u8(136), 220);
    EXPECT_EQ(upload.u8(137), 160);
    EXPECT_EQ(upload.u8(138), 40);
    runFor(1);
    shoot("photo_chosen");
}

} // namespace
} // namespace window_test
