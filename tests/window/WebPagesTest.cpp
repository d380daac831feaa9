#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "tests/window/WindowJourney.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace window_test {
namespace {

// The colours that fill the stand-in's pages.
constexpr engine::Color kActivity{0xb8, 0x43, 0x2f};
constexpr engine::Color kRights{0x1d, 0x5c, 0x8c};
constexpr engine::Color kRanking{0x1f, 0x7a, 0x4d};
constexpr engine::Color kTopThree{0x6a, 0x3d, 0x9a};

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

    /// Waits for a web view that shows its page and has finished opening.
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
    start();
    click("CopyRightBtn");
    engine::ui::WebView& view = openedView();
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

    display().resizeLargestWindow(1420, 800);
    EXPECT_TRUE(runUntil([&] { return std::abs(onScreen(*webView()).width - area.width * 1.25) < 2; }));
    const engine::Rect grown = onScreen(*webView());
    EXPECT_TRUE(waitForPage(kTopThree, grown));
    shoot("ranking_grown");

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

} // namespace
} // namespace window_test
