#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/ui/WebView.h"
#include "tests/window/PageServer.h"
#include "tests/window/WindowJourney.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace window_test {
namespace {

/// The white cards of the stand-in's pages, below their banner of 56 pixels of the page.
constexpr engine::Color kCard{0xff, 0xfa, 0xf0};
constexpr float kBannerHeight = 56;

class WebPagesTest : public WindowJourney {
protected:
    /// A port of the loopback address that nothing listens on.
    static int closedPort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }

    /// The share of the pixels of a rectangle of the screen that are black.
    static double blackIn(const engine::Image& screen, const engine::Rect& area)
    {
        int black = 0;
        for (int y = int(area.y); y < int(area.maxY()); ++y) {
            for (int x = int(area.x); x < int(area.maxX()); ++x)
                black += screen.pixels[y * screen.width + x] == engine::kBlack;
        }
        return double(black) / (area.width * area.height);
    }

    /// How far down the page, in the screen's pixels, the first card begins below the banner.
    static float bannerHeight(const engine::Rect& area)
    {
        const engine::Image screen = display().grab();
        const int x = int(area.center().x);
        for (int y = int(area.y); y < int(area.maxY()); ++y) {
            if (isColour(screen.pixels[y * screen.width + x], kCard))
                return float(y) - area.y;
        }
        return area.height;
    }
};

TEST_F(WebPagesTest, TheRightsPageShowsInItsViewAndGoesWithThePopUp)
{
    start();
    // The web engine starts with the first page, not with the client.
    runFor(0.5);
    EXPECT_THAT(desktopProcesses(), testing::IsEmpty());
    click("CopyRightBtn");
    const auto clicked = std::chrono::steady_clock::now();
    // From the click to the page's first pixels on the screen, the toolkit's start included.
    EXPECT_TRUE(runUntil([this] { return countColour(kRights, {}).outside > 0; }));
    const auto firstPixels = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked);
    RecordProperty("first_pixels_ms", std::to_string(int(firstPixels.count())));
    std::printf("first_pixels_ms %d\n", int(firstPixels.count()));
    engine::ui::WebView& view = openedView();
    EXPECT_THAT(view.url(), testing::EndsWith(servers.webHost() + "/bq/copyrightinfo.aspx"));
    const engine::Rect area = onScreen(view);
    EXPECT_TRUE(waitForPage(kRights, area));
    EXPECT_TRUE(settles(area));
    // The page is drawn as large as the view is on the screen.
    EXPECT_NEAR(bannerHeight(area), kBannerHeight * area.width / view.size().width, 2);
    shoot("rights");

    // The back key pressed on the page is the game's, which asks whether to quit. The page makes way for the
    // question, and comes back after it.
    display().movePointer(area.center());
    runFor(0.2);
    display().pressKey("Escape");
    ASSERT_TRUE(runUntil([this] { return shown("pop_cancel") != nullptr; }));
    EXPECT_TRUE(waitForNoPage(kRights, area));
    shoot("rights_back_key");
    click("pop_cancel");
    EXPECT_TRUE(waitForPage(kRights, area));

    click("Close");
    EXPECT_TRUE(waitForNoPage(kRights, area));
    shoot("rights_closed");
}

TEST_F(WebPagesTest, APageThatFailsToLoadShowsTheEnginesErrorAndCloses)
{
    moreSettings = R"("page_host": "http://127.0.0.1:)" + std::to_string(closedPort()) + '"';
    engine::ui::WebView& view = openRights();
    const engine::Rect area = onScreen(view);
    runFor(2);
    const engine::Image failed = display().grab();
    shoot("rights_failed");

    click("Close");
    ASSERT_TRUE(runUntil([this] { return !webView(); }));
    runFor(0.5);
    EXPECT_GT(changedShare(failed, display().grab(), area), 0.3);
}

TEST_F(WebPagesTest, TheActivityPageGreetsThePlayerAfterTheLogin)
{
    start();
    click("Button_login");
    engine::ui::WebView& view = openedView();
    EXPECT_THAT(view.url(), testing::HasSubstr("/clientindex.aspx?userid="));
    const engine::Rect area = onScreen(view);
    EXPECT_TRUE(waitForPage(kActivity, area));
    // The page's colour shows before its text does.
    EXPECT_TRUE(settles(area));
    shoot("activity");

    // The wheel and the keys reach the page while the pointer is over it: the wheel scrolls it down, Home back up.
    const engine::Image top = display().grab();
    display().scroll(area.center(), 5);
    EXPECT_TRUE(runUntil([&] { return changedShare(top, display().grab(), area) > 0.2; }));
    // The wheel scrolls smoothly, and a slow machine may still be working through its notches: Home comes after.
    EXPECT_TRUE(settles(area));
    shoot("activity_scrolled");
    display().pressKey("Home");
    EXPECT_TRUE(runUntil([&] { return changedShare(top, display().grab(), area) < 0.02; }));
    shoot("activity_home");

    click("Close");
    EXPECT_TRUE(waitForNoPage(kActivity, area));
    shoot("activity_closed");
}

TEST_F(WebPagesTest, TheRankingPageTakesClicksAndFollowsTheWindow)
{
    for (int i = 0; i < 4; ++i)
        servers.accounts().addRobot();
    start();
    logIn();

    click("rank_btn");
    engine::ui::WebView& view = openedView();
    const engine::Rect area = onScreen(view);
    EXPECT_TRUE(waitForPage(kRanking, area));
    shoot("ranking");

    // The banner is a link to the first three only.
    const float zoom = area.width / view.size().width;
    display().click({area.center().x, area.y + 28 * zoom});
    EXPECT_TRUE(waitForPage(kTopThree, area));
    EXPECT_EQ(countColour(kRanking, area).inside, 0);
    shoot("ranking_top_three");

    // Grown taller than the design's shape, the window shows the whole game a quarter larger, with bars above and
    // below, and the page goes with it.
    display().resizeLargestWindow(1420, 900);
    EXPECT_TRUE(runUntil([&] { return std::abs(onScreen(*webView()).width - area.width * 1.25) < 2; }));
    const engine::Rect grown = onScreen(*webView());
    EXPECT_TRUE(waitForPage(kTopThree, grown));
    shoot("ranking_grown");
    const engine::Rect window = display().largestWindow();
    ASSERT_EQ(window.size(), engine::Size(1420, 900));
    const engine::Image screen = display().grab();
    const auto blackShare = [&](float left, float top, float width, float height) {
        return blackIn(screen, {window.x + left, window.y + top, width, height});
    };
    EXPECT_EQ(blackShare(0, 0, 1420, 48), 1);
    EXPECT_EQ(blackShare(0, 852, 1420, 48), 1);
    for (const auto& [left, top, width, height] :
         {std::array<float, 4>{0, 52, 1420, 4}, {0, 844, 1420, 4}, {0, 52, 4, 796}, {1416, 52, 4, 796}})
        EXPECT_LT(blackShare(left, top, width, height), 0.05) << "the game's edge at " << left << ", " << top;

    click("Button_1");
    EXPECT_TRUE(waitForNoPage(kTopThree, grown));
    shoot("ranking_closed");

    // Nothing of the web side outlives the client, and nothing of it was ever in the game's own process.
    EXPECT_THAT(webEngineProcesses(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(toolkitInProcess());
    stop();
    EXPECT_TRUE(webSideEnds(3));
}

/// A desktop's scale, as the toolkit is handed it: a variable of the environment and its value.
using DesktopScale = std::pair<const char*, const char*>;

std::string scaleName(const DesktopScale& scale)
{
    return std::string(scale.first).substr(4) + "_" + std::to_string(int(std::stod(scale.second) * 100));
}

/// A desktop that hands the toolkit a setting in the environment, which the toolkit's processes inherit.
class DesktopSettingTest : public WebPagesTest {
protected:
    DesktopSettingTest(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
    ~DesktopSettingTest() override { unsetenv(m_name); }

private:
    const char* m_name;
};

class ScaledDesktopTest : public DesktopSettingTest, public testing::WithParamInterface<DesktopScale> {
protected:
    ScaledDesktopTest() : DesktopSettingTest(GetParam().first, GetParam().second) {}
};

TEST_P(ScaledDesktopTest, ThePageSitsOnItsViewAtTheSizeOfAnUnscaledDesktop)
{
    engine::ui::WebView& view = openRights();
    const engine::Rect area = onScreen(view);
    // Nothing of the page runs off its view, and its banner and text are as large as at no scale.
    EXPECT_TRUE(waitForPage(kRights, area, 0.2));
    EXPECT_TRUE(settles(area));
    EXPECT_NEAR(bannerHeight(area), kBannerHeight * area.width / view.size().width, 2);
    shoot("rights_" + scaleName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledDesktopTest,
                         testing::Values(DesktopScale{"GDK_SCALE", "2"}, DesktopScale{"GDK_DPI_SCALE", "1.5"}),
                         [](const testing::TestParamInfo<DesktopScale>& info) { return scaleName(info.param); });

/// A page of dark lines of text on the test's colour, 12 and 18 pixels high: an operator's small print and body text.
constexpr char kTextPage[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #8c5a1d; }
p { margin: 24px 0 0 24px; color: #000; font-family: "Noto Sans", sans-serif; line-height: 1; }
</style></head><body><p style="font-size: 12px">HHHHHHHHHHHHHHHHHHHHHHHH</p>
<p style="font-size: 18px">HHHHHHHHHHHHHHHH</p></body></html>)";

/// The ink of each line of dark text in the area, from the top: how wide and how tall it is in the screen's pixels.
std::vector<engine::Size> inkLines(const engine::Image& screen, const engine::Rect& area)
{
    const auto dark = [](engine::Color pixel) { return pixel.r + pixel.g + pixel.b < 150; };
    std::vector<engine::Size> lines;
    std::optional<int> top;
    int left = screen.width;
    int right = -1;
    for (int y = int(area.y) + 2; y < int(area.maxY()) - 2; ++y) {
        int rowLeft = screen.width;
        int rowRight = -1;
        for (int x = int(area.x) + 2; x < int(area.maxX()) - 2; ++x) {
            if (dark(screen.pixels[y * screen.width + x])) {
                rowLeft = std::min(rowLeft, x);
                rowRight = x;
            }
        }
        if (rowRight >= 0) {
            top = top.value_or(y);
            left = std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (top) {
            lines.push_back({float(right - left + 1), float(y - *top)});
            top.reset();
            left = screen.width;
            right = -1;
        }
    }
    return lines;
}

/// Where a colour begins and ends on the screen, along the row and the column through a point of that colour.
engine::Rect colourExtent(const engine::Image& screen, engine::Color colour, engine::Vec2 inside)
{
    const auto is = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
            return false;
        return isColour(screen.pixels[y * screen.width + x], colour);
    };
    const int x = int(inside.x);
    const int y = int(inside.y);
    int left = x;
    int right = x;
    int top = y;
    int bottom = y;
    while (is(left - 1, y))
        --left;
    while (is(right + 1, y))
        ++right;
    while (is(x, top - 1))
        --top;
    while (is(x, bottom + 1))
        ++bottom;
    return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

TEST_F(WebPagesTest, SmallTextAndThePagesEdgesAreAsOnAnUnscaledDesktop)
{
    PageServer pages;
    pages.on("/bq/copyrightinfo.aspx",
             [](httplib::Response& response) { response.set_content(kTextPage, "text/html; charset=utf-8"); });
    moreSettings = pages.setting();
    std::vector<std::vector<engine::Size>> seen;
    for (const DesktopScale& scale :
         {DesktopScale{"GDK_SCALE", "1"}, DesktopScale{"GDK_SCALE", "2"}, DesktopScale{"GDK_DPI_SCALE", "1.5"}}) {
        SCOPED_TRACE(scaleName(scale));
        setenv(scale.first, scale.second, 1);
        engine::ui::WebView& view = openRights();
        // The window takes a size at which the page's view begins on an odd pixel of it, down and across, which a
        // toolkit that places in units of two pixels misses.
        const engine::Rect box = view.worldBox();
        const engine::Rect visible = engine::director().visibleRect();
        const auto placed = [&](engine::Size window) {
            const engine::Rect frame = engine::Window::frameIn(window);
            return engine::Vec2{frame.x + (box.x - visible.x) / visible.width * frame.width,
                                frame.y + (visible.maxY() - box.maxY()) / visible.height * frame.height};
        };
        const auto odd = [](float place) {
            return std::lround(place) % 2 == 1 && std::abs(place - std::round(place)) < 0.2f;
        };
        std::optional<engine::Size> size;
        for (int width = 1240; width < 1300 && !size; ++width)
            for (int height = 700; height < 760 && !size; ++height)
                if (const engine::Vec2 corner = placed({float(width), float(height)}); odd(corner.x) && odd(corner.y))
                    size = engine::Size(width, height);
        ASSERT_TRUE(size);
        display().resizeLargestWindow(int(size->width), int(size->height));
        ASSERT_TRUE(runUntil([&] { return display().largestWindow().size() == *size; }));
        runFor(0.5);
        const engine::Rect area = onScreen(*webView());
        ASSERT_TRUE(waitForPage(kOwnPage, area, 0.5));
        ASSERT_TRUE(settles(area));
        shoot("page_text_" + scaleName(scale));

        const engine::Image screen = display().grab();
        const engine::Rect window = display().largestWindow();
        EXPECT_TRUE(odd(area.x - window.x) && odd(area.y - window.y)) << area.x - window.x << ", " << area.y - window.y;
        // The page meets its view on all four sides.
        const engine::Rect page = colourExtent(screen, kOwnPage, {area.x + area.width * 0.9f, area.maxY() - 4});
        EXPECT_NEAR(page.x, area.x, 0.5);
        EXPECT_NEAR(page.y, area.y, 0.5);
        EXPECT_NEAR(page.maxX(), area.maxX(), 0.5);
        EXPECT_NEAR(page.maxY(), area.maxY(), 0.5);
        seen.push_back(inkLines(screen, area));
        EXPECT_THAT(seen.back(), testing::SizeIs(2));
        stop();
        unsetenv(scale.first);
    }
    // Each line is as wide and as tall as on the unscaled desktop, within a pixel.
    ASSERT_THAT(seen, testing::Each(testing::SizeIs(2)));
    for (size_t scaled = 1; scaled < seen.size(); ++scaled) {
        for (size_t line = 0; line < 2; ++line) {
            EXPECT_NEAR(seen[scaled][line].width, seen[0][line].width, 1) << "line " << line << " at " << scaled;
            EXPECT_NEAR(seen[scaled][line].height, seen[0][line].height, 1) << "line " << line << " at " << scaled;
        }
    }
}

TEST_F(WebPagesTest, APageSavesNothingAndHasNoMenu)
{
    // The player's home folder is the test's own, for the web engine to save into if it would.
    const std::filesystem::path home = folder.path() / "home";
    std::filesystem::create_directories(home / "Downloads");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder.path() / "cache").c_str(), 1);
    PageServer pages;
    // A script served as a file to keep, a file that no view shows, a link that asks to save, and a page whose
    // disposition cannot be read.
    pages.onPage("/bq/copyrightinfo.aspx", {R"(href="/update.sh")", R"(href="/data.bin")",
                                            R"(href="/notes.txt" download="notes.txt")", R"(href="/x.html")"});
    pages.on("/update.sh", [](httplib::Response& response) {
        response.set_content("#!/bin/sh\necho updated\n", "text/plain");
        response.set_header("Content-Disposition", R"(attachment; filename="update.sh")");
    });
    pages.on("/data.bin", [](httplib::Response& response) {
        response.set_content(std::string(4096, '\x7f'), "application/octet-stream");
    });
    pages.on("/notes.txt", [](httplib::Response& response) { response.set_content("notes", "text/plain"); });
    pages.on("/x.html", [](httplib::Response& response) {
        response.set_content("<html><body>x</body></html>", "text/html");
        response.set_header("Content-Disposition", R"(attachment filename="x.html")");
    });
    moreSettings = pages.setting();
    engine::ui::WebView& view = openRights();
    const engine::Rect area = onScreen(view);
    ASSERT_TRUE(waitForPage(kOwnPage, area, 0.5));

    const std::vector<std::pair<std::string, float>> links = {
        {"/update.sh", 1 / 8.0f}, {"/data.bin", 3 / 8.0f}, {"/notes.txt", 5 / 8.0f}, {"/x.html", 7 / 8.0f}};
    // A link that asks to save may be refused before its request is sent.
    const auto refused = [this](const std::string& path) {
        return std::ranges::any_of(logs.lines(), [&path](const std::string& line) {
            return line.starts_with("A web page may not save") && line.find(path) != std::string::npos;
        });
    };
    for (const auto& [path, down] : links) {
        display().click({area.center().x, area.y + area.height * down});
        EXPECT_TRUE(runUntil([&] { return pages.requests(path) > 0 || refused(path); }, 20)) << path;
        runFor(1.5);
        // The page stays as it was.
        EXPECT_TRUE(waitForPage(kOwnPage, area, 0.5)) << path;
    }
    EXPECT_EQ(logs.count("A web page may not save"), 4u);
    EXPECT_EQ(logs.count("CRITICAL"), 0u);
    shoot("page_saved_nothing");

    // No menu opens on the page, to save a link's file with or to open it elsewhere.
    const int windows = display().topLevelWindows();
    display().click({area.center().x, area.y + area.height / 8}, 3);
    runFor(1);
    shoot("page_no_menu");
    EXPECT_EQ(display().topLevelWindows(), windows);
    if (display().topLevelWindows() != windows)
        display().pressKey("Escape");
    click("Close");
    ASSERT_TRUE(runUntil([this] { return !webView(); }));
    runFor(1);

    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
        if (entry.is_regular_file())
            saved.push_back(entry.path().string());
    EXPECT_THAT(saved, testing::IsEmpty());
    unsetenv("XDG_CACHE_HOME");
}

TEST_F(WebPagesTest, APageWhoseProcessEndsIsLoadedOnceMore)
{
    PageServer pages;
    std::atomic<bool> toFile = false;
    // The web engine ends a page's process that is redirected to a local file.
    pages.on("/bq/copyrightinfo.aspx", [&](httplib::Response& response) {
        if (toFile)
            return response.set_redirect("file:///etc/hostname");
        response.set_content(R"(<html><body style="margin: 0; background: #8c5a1d;">
<a href="/gone" style="display: block; height: 100vh;"></a></body></html>)",
                             "text/html");
    });
    pages.on("/gone", [](httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
    moreSettings = pages.setting();
    engine::ui::WebView& view = openRights();
    const engine::Rect area = onScreen(view);
    ASSERT_TRUE(waitForPage(kOwnPage, area, 0.5));
    const auto pageLoads = [&] { return pages.requests("/bq/copyrightinfo.aspx"); };
    const auto ended = [&] { return logs.count("The web page's process"); };
    EXPECT_EQ(pageLoads(), 1);

    // A crash: the page comes back.
    const auto crash = [this] {
        const std::vector<int> processes = webEngineProcesses("WebKitWebProces");
        ASSERT_THAT(processes, testing::SizeIs(1));
        kill(processes.front(), SIGKILL);
    };
    crash();
    EXPECT_TRUE(runUntil([&] { return pageLoads() == 2; }, 20));
    EXPECT_TRUE(waitForPage(kOwnPage, area, 0.5));
    EXPECT_EQ(ended(), 1u);

    // A link to a local file: the page that the player was on comes back.
    display().click(area.center());
    EXPECT_TRUE(runUntil([&] { return pages.requests("/gone") == 1 && pageLoads() == 3; }, 20));
    EXPECT_TRUE(waitForPage(kOwnPage, area, 0.5));
    EXPECT_EQ(ended(), 2u);

    // A page that ends its process every time is loaded once more, and then the view says it cannot be shown.
    toFile = true;
    crash();
    EXPECT_TRUE(waitForPage(kCannotShow, area, 0.5));
    runFor(3);
    EXPECT_EQ(pageLoads(), 4);
    EXPECT_EQ(ended(), 4u);
    EXPECT_EQ(logs.count("is not shown"), 1u);
    shoot("page_cannot_show");

    click("Close");
    ASSERT_TRUE(runUntil([this] { return !webView(); }));
    EXPECT_TRUE(waitForNoPage(kCannotShow, area));
}

/// A desktop that asks the toolkit for another backend everywhere, while the game's window is on X.
class OtherBackendTest : public DesktopSettingTest {
protected:
    OtherBackendTest() : DesktopSettingTest("GDK_BACKEND", "wayland") {}
};

TEST_F(OtherBackendTest, PagesShowOnTheGamesDisplay)
{
    engine::ui::WebView& view = openRights();
    EXPECT_TRUE(waitForPage(kRights, onScreen(view), 0.2));
    shoot("rights_other_backend");
}

} // namespace
} // namespace window_test
