// The operator's web pages that the hall shows in its web views: the activity page, the rights information and the
// ranking by gold. Each page has a colour of its own, so that a test can find it on the screen.

#include "tests/standin/Operator.h"

#include <sstream>

namespace standin {
namespace {

/// Page colours, as CSS and as a test reads them.
constexpr std::string_view kActivityColour = "#b8432f";
constexpr std::string_view kRightsColour = "#1d5c8c";
constexpr std::string_view kRankingColour = "#1f7a4d";
constexpr std::string_view kTopThreeColour = "#6a3d9a";

// Works through the text once, so the ampersands it writes are not escaped again. The bytes of
// Chinese characters in UTF-8 match none of the cases and pass through unchanged.
std::string escaped(const std::string& text)
{
    std::string html;
    for (const char letter : text) {
        switch (letter) {
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '&':
            html += "&amp;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += letter;
        }
    }
    return html;
}

std::string withGroups(int64_t amount)
{
    // The sign is set aside first, so that -100 does not turn into -,100.
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. The cast to int matters for numbers of one or two digits, where
    // an unsigned subtraction would wrap round to a huge position.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return (amount < 0 ? "-" : "") + digits;
}

/// A whole page: `colour` fills the page behind a white card that holds `body`.
WebReply page(const std::string& title, std::string_view colour, const std::string& body)
{
    // The title, colour and body go into the page as they are, so callers have to escape any text
    // that comes from an account or a request.
    std::ostringstream html;
    html << R"(<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8"><title>)" << title << R"(</title>
<style>
html, body { margin: 0; padding: 0; background: )"
         << colour << R"(; color: #3b2a1a;
             font-family: "Noto Sans CJK SC", sans-serif; font-size: 18px; }
.banner { display: block; height: 56px; line-height: 56px; text-align: center; color: #fff4d6; font-size: 26px;
          font-weight: bold; text-decoration: none; letter-spacing: 4px; }
.card { margin: 0 14px 14px; padding: 12px 18px; background: #fffaf0; border-radius: 10px; }
h2 { margin: 4px 0 10px; font-size: 20px; color: #9a3412; }
p { margin: 6px 0; line-height: 1.6; }
table { width: 100%; border-collapse: collapse; }
th { background: #f3e3c3; padding: 6px; }
td { padding: 6px; border-bottom: 1px solid #eadbc0; text-align: center; }
td.gold { color: #b45309; font-weight: bold; }
.medal { display: inline-block; width: 26px; height: 26px; line-height: 26px; border-radius: 13px; color: #fff;
         background: #d4a017; }
</style></head><body>)"
         << body << "</body></html>";
    return {html.str(), "text/html; charset=utf-8"};
}

WebReply activity(const WebRequest& request)
{
    // Turning the field into a number means that only digits can reach the page. A value such as
    // 12ab gives 12, and one that does not start with a number gives 0.
    const unsigned long userId = std::strtoul(request.field("userid").c_str(), nullptr, 10);
    return page("精彩活动", kActivityColour,
                R"(<div class="banner">精彩活动</div>
<div class="card"><h2>新手礼包</h2><p>欢迎您，玩家 )" +
                    std::to_string(userId) + R"(！首次登录即送 10,000 游戏币，每日签到再领好礼。</p></div>
<div class="card"><h2>周末狂欢</h2><p>周六、周日对局赢取双倍经验，排行榜前十名另有元宝奖励。</p></div>
<div class="card"><h2>充值返利</h2><p>活动期间单笔充值满 30 元返 10% 游戏币，多充多得。</p></div>)");
}

WebReply rights(const WebRequest&)
{
    return page("版权信息", kRightsColour, R"(<div class="banner">版权信息</div>
<div class="card"><h2>著作权声明</h2><p>本游戏大厅的程序、画面、音效及文字的著作权归运营方所有，
未经书面许可，不得复制、修改或传播。</p></div>
<div class="card"><h2>健康游戏忠告</h2><p>抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。
适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。</p></div>
<div class="card"><p>游戏币仅供娱乐，不可兑换现金。</p></div>)");
}

WebReply ranking(Operator& servers, const WebRequest& request)
{
    // Exactly 3 selects the short view; any other value gives the long one.
    const bool topThree = request.field("top") == "3";
    std::vector<const Account*> richest;
    // Pointers spare copying the accounts, but they must stay valid until the rows are built, so
    // no account may be added or removed in between.
    for (const Account& account : servers.accounts().all())
        richest.push_back(&account);
    // Accounts with equal gold keep the order of the account list, so the page looks the same on
    // every load while nothing changes.
    std::ranges::stable_sort(richest, std::greater(), &Account::gold);
    // The minimum keeps resize from growing the list, which would add null pointers for the loop
    // below to follow. With two accounts the top three view has two rows.
    richest.resize(std::min<size_t>(richest.size(), topThree ? 3 : 20));

    std::string rows;
    for (size_t place = 1; const Account* account : richest) {
        const std::string number = std::to_string(place++);
        // The place has already been raised for the next row, so the test against 4 gives medals
        // to places 1 to 3. The nick is escaped here because page does not do it.
        rows += "<tr><td>" + (place <= 4 ? R"(<span class="medal">)" + number + "</span>" : number) + "</td><td>" +
                escaped(account->nick) + R"(</td><td class="gold">)" + withGroups(account->gold) + "</td></tr>";
    }
    // The banner is the link between the two views.
    const std::string banner =
        topThree ? R"(<a class="banner" id="switch" href="/phb/index.aspx">前三名 · 点此查看全部</a>)"
                 : R"(<a class="banner" id="switch" href="/phb/index.aspx?top=3">财富排行榜 · 点此只看前三名</a>)";
    // Both views share one path, so the colour is what tells a test which of them is on the screen
    // after the link is followed.
    return page("排行榜", topThree ? kTopThreeColour : kRankingColour,
                banner + R"(<div class="card"><table><tr><th>名次</th><th>昵称</th><th>游戏币</th></tr>)" + rows +
                    "</table></div>");
}

const Service kHallPages([](Operator& servers) {
    servers.onWeb("/clientindex.aspx", activity);
    servers.onWeb("/bq/copyrightinfo.aspx", rights);
    // The std::ref is needed because bind_front stores its arguments by value, and the page has to
    // read the live accounts of this operator. The operator must therefore outlive the handler.
    servers.onWeb("/phb/index.aspx", std::bind_front(ranking, std::ref(servers)));
});

} // namespace
} // namespace standin
