#include "host/Host.h"
#include "tests/window/WindowJourney.h"

#include <csignal>
#include <fstream>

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

    /// The toolkit's complaints in the log so far, leaving out the lines that tell how often one came again.
    size_t complaints() const
    {
        return std::ranges::count_if(logs.lines(), [](const std::string& line) {
            return line.find("CRITICAL") != std::string::npos && !line.ends_with(" more time)") &&
                   !line.ends_with(" more times)");
        });
    }

    /// The process of the file chooser.
    static int chooserProcess()
    {
        for (const int process : desktopProcesses()) {
            std::ifstream file("/proc/" + std::to_string(process) + "/cmdline");
            const std::string command(std::istreambuf_iterator<char>(file), {});
            if (command.find("--chooser") != std::string::npos)
                return process;
        }
        return 0;
    }

    /// Clicks one of the chooser's two buttons at its bottom right corner, "打开" or "取消", and checks that the
    /// toolkit complained of nothing while it handled the click.
    void answer(bool open)
    {
        const engine::Rect chooser = display().windowOf(kChooser);
        // The player clicks on what the chooser shows once it has been drawn: a click that comes before its buttons
        // are there goes nowhere.
        EXPECT_TRUE(settles(chooser));
        const size_t before = complaints();
        display().click({chooser.maxX() - (open ? 49.0f : 138.0f), chooser.maxY() - 22});
        EXPECT_TRUE(runUntil([] { return !display().showsWindow(kChooser); }));
        runFor(0.5);
        EXPECT_EQ(complaints(), before);
    }

    /// Presses a key or types into the chooser, and waits until the chooser has shown it and come to rest (it
    /// completes typed paths as it goes).
    void intoChooser(const std::function<void()>& keys)
    {
        const engine::Rect chooser = display().windowOf(kChooser);
        engine::Image before = display().grab();
        keys();
        EXPECT_TRUE(runUntil([&] { return changedShare(before, display().grab(), chooser) > 0; }));
        EXPECT_TRUE(settles(chooser));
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

TEST_F(PhotoChooserTest, AChooserWhoseProcessEndsCountsAsCancelled)
{
    start();
    logIn();
    click("head_back_btn");
    openChooser();
    ASSERT_NE(chooserProcess(), 0);
    kill(chooserProcess(), SIGKILL);
    EXPECT_TRUE(runUntil([] { return !display().showsWindow(kChooser); }));
    EXPECT_TRUE(runUntil([this] { return logs.contains("file chooser process has ended"); }));
    runFor(1);
    EXPECT_EQ(uploads(), 0u);
    shoot("photo_chooser_killed");

    // The game goes on, and the next press opens a chooser in a new process.
    openChooser();
    EXPECT_EQ(logs.count("file chooser process has started"), 2u);
    answer(false);
    EXPECT_EQ(uploads(), 0u);
}

/// A desktop whose toolkit keeps its settings in a store that it cannot reach, as without a session bus.
class UnsavedSettingsTest : public PhotoChooserTest {
protected:
    UnsavedSettingsTest()
    {
        setenv("GSETTINGS_BACKEND", "dconf", 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~UnsavedSettingsTest() override { setenv("GSETTINGS_BACKEND", "memory", 1); }
};

TEST_F(UnsavedSettingsTest, WhatTheToolkitRepeatsIsLoggedOnceWithHowOftenItCame)
{
    start();
    logIn();
    click("head_back_btn");
    for (int opened = 0; opened < 2; ++opened) {
        openChooser();
        answer(false);
    }
    stop();
    std::map<std::string, int> toolkitLines;
    for (const std::string& line : logs.lines())
        if (line.starts_with("dconf-") || line.starts_with("Gtk-") || line.starts_with("GLib-"))
            ++toolkitLines[line];
    for (const auto& [line, count] : toolkitLines)
        EXPECT_EQ(count, 1) << line;
    // The store's complaint comes again with every chooser, and the log says how often it came.
    EXPECT_TRUE(std::ranges::any_of(toolkitLines, [](const auto& line) {
        return line.first.starts_with("dconf-WARNING") && line.first.ends_with(" more times)");
    })) << "no repeated settings warning was told";
}

} // namespace
} // namespace window_test
