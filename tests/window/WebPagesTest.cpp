#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "tests/window/WindowJourney.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace window_test {
namespace {

// The colours that fill the stand-in's pages.
constexpr engine::Color kActivity{0xb8, 0x43, 0x2f};
constexpr engine::Color kRights{0x1d, 0x5c, 0x8c};
constexpr engine::Color kRanking{0x1f, 0x7a, 0x4d};
constexpr engine::Color kTopThree{0x6a, 0x3d, 0x9a};
/// The white cards of the stand-in's pages, below their banner of 56 pixels of the page.
constexpr engine::Color kCard{0xff, 0xfa, 0xf0};
constexpr float kBannerHeight = 56;
/// The test's own pages, and the view's own page of one that cannot be shown.
constexpr engine::Color kOwnPage{0x8c, 0x5a, 0x1d};
constexpr engine::Color kCannotShow{0xf4, 0xf1, 0xe8};

/// An HTTP server of the test's own, for what the stand-in's pages never do: answer with files, redirect elsewhere.
class PageServer {
public:
    PageServer()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~PageServer()
    {
        m_server.stop();
        m_thread.join();
    }

    /// Answers GET on that path.
    void on(const std::string& path, std::function<void(httplib::Response&)> answer)
    {
        m_server.Get(path, [this, path, answer](const httplib::Request&, httplib::Response& response) {
            {
                const std::lock_guard lock(m_mutex);
                ++m_requests[path];
            }
            answer(response);
        });
    }
    /// Answers with a page of the test's colour, its height shared among links to those addresses.
    void onPage(const std::string& path, const std::vector<std::string>& links)
    {
        std::string html = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #8c5a1d; } a { display: block; height: )" +
                           std::to_string(100 / std::max<size_t>(links.size(), 1)) + "%; }</style></head><body>";
        for (const std::string& link : links)
            html += "<a " + link + "></a>";
        html += "</body></html>";
        on(path, [html](httplib::Response& response) { response.set_content(html, "text/html; charset=utf-8"); });
    }
    int requests(const std::string& path) const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests.contains(path) ? m_requests.at(path) : 0;
    }
    /// A page host setting that points the views here.
    std::string setting() const { return R"("page_host": "http://127.0.0.1:)" + std::to_string(m_port) + '"'; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_requests;
};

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

    /// Waits for a web view that shows its page and has finished opening.
    /// Starts the client and opens the rights page from the login scene.
    engine::ui::WebView& openRights()
    {
        start();
        click("CopyRightBtn");
        return openedView();
    }

    engine::ui::WebView& openedView()
    {
        EXPECT_TRUE(runUntil([this] { return webView() && webView()->showsPage(); }));
        // The pop-up grows as it opens; it is open once it keeps its size.
        engine::Rect before;
        EXPECT_TRUE(runUntil([&] {
            const engine::Rect now = webView() ? onScreen(*webView()) : engine::Rect();
            const bool still = now.size().width > 0 && now.x == before.x && now.width == before.width;
            before = now;
            runFor(0.3);
            return still;
        }));
        engine::ui::WebView* view = webView();
        if (!view)
            throw std::runtime_error("no web view is shown");
        return *view;
    }

    /// How far down the page, in the screen's pixels, the first card begins below the banner.
    static float bannerHeight(const engine::Rect& area)
    {
        const engine::Image screen = display().grab();
        const int x = int(area.center().x);
        for (int y = int(area.y); y < int(area.maxY()); ++y) {
            const engine::Color pixel = screen.pixels[y * screen.width + x];
            if (std::abs(pixel.r - kCard.r) <= 2 && std::abs(pixel.g - kCard.g) <= 2 &&
                std::abs(pixel.b - kCard.b) <= 2)
                return float(y) - area.y;
        }
        return area.height;
    }

    /// Waits until the area has kept every pixel for half a second.
    bool settles(const engine::Rect& area)
    {
        engine::Image last = display().grab();
        return runUntil([&] {
            runFor(0.5);
            engine::Image now = display().grab();
            return changedShare(std::exchange(last, std::move(now)), last, area) == 0;
        });
    }
};

TEST_F(WebPagesTest, TheRightsPageShowsInItsViewAndGoesWithThePopUp)
{
    start();
    // The web engine starts with the first page, not with the client.
    runFor(0.5);
    EXPECT_EQ(toolkitLoaded(), toolkitLoadedBefore);
    click("CopyRightBtn");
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

    // Nothing of the web engine outlives the client.
    EXPECT_THAT(webEngineProcesses(), testing::Not(testing::IsEmpty()));
    stop();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!webEngineProcesses().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_THAT(webEngineProcesses(), testing::IsEmpty());
}

/// A desktop's scale, as the toolkit is handed it: a variable of the environment and its value.
using DesktopScale = std::pair<const char*, const char*>;

std::string scaleName(const DesktopScale& scale)
{
    return std::string(scale.first).substr(4) + "_" + std::to_string(int(std::stod(scale.second) * 100));
}

/// A desktop that hands the toolkit a setting in the environment. The toolkit reads it once, when it starts, so such a
/// case needs a process of its own: in one where the toolkit has started before, it is skipped.
class DesktopSettingTest : public WebPagesTest {
protected:
    DesktopSettingTest(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
    ~DesktopSettingTest() override { unsetenv(m_name); }

    void SetUp() override
    {
        if (toolkitLoadedBefore)
            GTEST_SKIP() << "The toolkit has read the desktop's settings already: this case needs a process of its own";
    }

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

TEST_F(WebPagesTest, APageSavesNothingAndHasNoMenu)
{
    // The player's home folder is the test's own, for the web engine to save into if it would.
    const std::filesystem::path home = folder.path() / "home";
    std::filesystem::create_directories(home / "Downloads");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder.path() / "cache").c_str(), 1);
    PageServer pages;
    // A script served as a file to keep, a file that no view shows, and a link that asks to save.
    pages.onPage("/bq/copyrightinfo.aspx",
                 {R"(href="/update.sh")", R"(href="/data.bin")", R"(href="/notes.txt" download="notes.txt")"});
    pages.on("/update.sh", [](httplib::Response& response) {
        response.set_content("#!/bin/sh\necho updated\n", "text/plain");
        response.set_header("Content-Disposition", R"(attachment; filename="update.sh")");
    });
    pages.on("/data.bin", [](httplib::Response& response) {
        response.set_content(std::string(4096, '\x7f'), "application/octet-stream");
    });
    pages.on("/notes.txt", [](httplib::Response& response) { response.set_content("notes", "text/plain"); });
    moreSettings = pages.setting();
    engine::ui::WebView& view = openRights();
    const engine::Rect area = onScreen(view);
    ASSERT_TRUE(waitForPage(kOwnPage, area, 0.5));

    const std::vector<std::pair<std::string, float>> links = {
        {"/update.sh", 1 / 6.0f}, {"/data.bin", 3 / 6.0f}, {"/notes.txt", 5 / 6.0f}};
    for (const auto& [path, down] : links) {
        display().click({area.center().x, area.y + area.height * down});
        EXPECT_TRUE(runUntil([&] { return pages.requests(path) > 0; }, 20)) << path;
        runFor(1.5);
        // The page stays as it was.
        EXPECT_TRUE(waitForPage(kOwnPage, area, 0.5)) << path;
    }
    EXPECT_EQ(logs.count("A web page may not save"), 3u);
    shoot("page_saved_nothing");

    // No menu opens on the page, to save a link's file with or to open it elsewhere.
    const int windows = display().topLevelWindows();
    display().click({area.center().x, area.y + area.height / 6}, 3);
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
