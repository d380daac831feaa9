#include "hall/WebNotice.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/WebServices.h"
#include "core/Settings.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

const TextSetting kPageHost{"page_host", ""};

void showPage(Node& dialog, const std::string& address)
{
    ui::get<ui::WebView>(dialog, "web_view").loadUrl(address);
}

} // namespace

void WebNotice::init()
{
    Node& root = addHallLayout(*this, "reward_res/WebNotice.csb");
    ui::onClick(root, "Close", [this] { removeFromParent(); });
    // The random number gets past caches.
    LoadUrl(urlOn(kPageHost, format("/clientindex.aspx?userid=%u&rand=%d", HallDataMgr::getInstance().userId,
                                    engine::random().below(std::numeric_limits<int>::max()))));
}

void WebNotice::LoadUrl(const std::string& address)
{
    showPage(*this, address);
}

void WebNotice::showRights()
{
    ui::setText(*this, "title", "版权信息");
    LoadUrl(urlOn(kPageHost, "/bq/copyrightinfo.aspx"));
}

void RankingPage::init()
{
    Node& root = addHallLayout(*this, "plazz/Ranking.csb");
    ui::onClick(root, "Sprite_1/Button_1", [this] { removeFromParent(); });
    showPage(root, urlOn(kPageHost, "/phb/index.aspx"));
}

} // namespace hall
