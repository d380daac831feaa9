#include "hall/Rank.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/WebServices.h"
#include "core/HeaderRequest.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr int kPlaces = 20;
constexpr int kMedals = 3;
constexpr float kHeadSize = 70;

} // namespace

Rank::Rank() : SlidePage("rank_res/RankNode.csb", "Button_return") {}

void Rank::init()
{
    SlidePage::init();
    markListEnds(*this, ui::get<ui::ListView>(root(), "ranking"));
}

void Rank::popRank()
{
    slideIn(kSlideSeconds, [this] {
        showWait("正在加载数据,请稍后...");
        requestRankData();
    });
}

void Rank::requestRankData()
{
    m_request = http().get(webUrl(format("/WS/PhoneRank.ashx?action=getscorerank&count=%d&userid=%u", kPlaces,
                                         HallDataMgr::getInstance().userId)),
                           std::bind_front(&Rank::rankRequestCallBack, this));
}

void Rank::rankRequestCallBack(const HttpResponse& reply)
{
    closeWait();
    const Json entries = Json::parse(reply.body);
    if (!reply.ok() || !entries.isArray() || entries.size() == 0)
        return;
    std::vector<RankData> ranking;
    for (const Json& entry : entries) {
        const Json score = entry["Score"];
        ranking.push_back({entry["NickName"].asString(), score.isInteger() ? score.asInt64() : 0,
                           ranking.empty() ? entry["Rank"].asInt() : static_cast<int>(ranking.size())});
    }
    initRankShow(ranking);
}

void Rank::initRankShow(const std::vector<RankData>& ranking)
{
    ui::setText(root(), "own_rank", format("您当前排名第 %d 名", ranking.front().rankIndex));
    auto& list = ui::get<ui::ListView>(root(), "ranking");
    list.removeAllItems();
    for (const RankData& entry : ranking | std::views::drop(1))
        fillRow(list.pushItem(ui::loadLayout("rank_res/RankRow.csb")), entry);
}

void Rank::fillRow(Node& row, const RankData& entry)
{
    if (entry.rankIndex <= kMedals)
        ui::get<Sprite>(row, "medal").setPicture(format("rank_res/rank_%d.png", entry.rankIndex));
    else
        ui::setText(row, "place", std::to_string(entry.rankIndex));
    ui::get(row, "leader").setVisible(entry.rankIndex == 1);
    ui::setText(row, "nick", entry.nickName);
    ui::setText(row, "score", "游戏币 : " + std::to_string(entry.userScore));

    Node& frame = ui::get(row, "head");
    auto& head = frame.addChild(HeaderRequest::createwithFaceID(0, 0, 0, kGenderMan));
    head.setHeadSize(kHeadSize);
    head.setPosition(frame.size().center());
}

} // namespace hall
