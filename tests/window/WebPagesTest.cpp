#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "tests/window/WindowJourney.h"

namespace window_test {
namespace {

// The colours that fill the stand-in's pages.
constexpr engine::Color kActivity{0xb8, 0x43, 0x2f};
constexpr engine::Color kRights{0x1d, 0x5c, 0x8c};
constexpr engine::Color kRanking{0x1f, 0x7a, 0x4d};
constexpr engine::Color kTopThree{0x6a, 0x3d, 0x9a};

class WebPagesTest : public WindowJourney {
protected:
    /// Waits for a web view that shows its page and has finished opening.
    engine::ui::WebView& openedView()
    {
        EXPECT_TRUE(runUntil([this] { return webView() && webView()->showsPage(); }));
        runFor(0.6);
        engine::ui::WebView* view = webView();
        if (!view)
            throw std::runtime_error("no web view is shown");
        return *view;
    }
};

TEST_F(WebPagesTest, TheRightsPageShowsInItsViewAndGoesWithThePopUp)
{
    start();
    click("CopyRightBtn");
    engine::ui::WebView& view = openedView();
    EXPECT_THAT(view.url(), testing::EndsWith(servers.webHost() + "/bq/copyrightinfo.aspx"));
    EXPECT_TRUE(waitForPage(kRights, onScreen(view)));
    shoot("rights");

    click("Close");
    EXPECT_TRUE(waitForNoPage(kRights));
    shoot("rights_closed");
}

TEST_F(WebPagesTest, TheActivityPageGreetsThePlayerAfterTheLogin)
{
    start();
    click("Button_login");
    engine::ui::WebView& view = openedView();
    EXPECT_THAT(view.url(), testing::HasSubstr("/clientindex.aspx?userid="));
    EXPECT_TRUE(waitForPage(kActivity, onScreen(view)));
    shoot("activity");

    click("Close");
    EXPECT_TRUE(waitForNoPage(kActivity));
    shoot("activity_closed");
}

} // namespace
} // namespace window_test
