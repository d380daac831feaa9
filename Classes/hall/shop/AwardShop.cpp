#include "hall/shop/AwardShop.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/WebServices.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

using Level = AreaPicker::Level;

constexpr char kWaitText[] = "正在加载,请稍后...";
constexpr float kSlideSeconds = 0.2f;
constexpr int kOrderCount = 1;
constexpr size_t kTilesPerRow = 4;
constexpr Size kCell{250, 220};

struct AreaButton {
    Level level;
    const char* name;
    const char* prompt;
};
constexpr std::array kAreaButtons{AreaButton{Level::Province, "province", "省份"},
                                  AreaButton{Level::City, "city", "城市"},
                                  AreaButton{Level::District, "district", "区县"}};

} // namespace

AwardShop::AwardShop() : SlidePage("shop_res/Awards.csb", "Button_return") {}

void AwardShop::init()
{
    SlidePage::init();
    m_form = &ui::addLayout(root(), "shop_res/AwardOrder.csb");
    m_form->setVisible(false);
    m_picker = &add<AreaPicker>();
    m_picker->onPick = [this](const std::string& name, int, Level level) { showArea(name, level); };
    for (const AreaButton& button : kAreaButtons) {
        ui::onClick(*m_form, button.name, [this, level = button.level] {
            m_picker->openPicker(level);
            m_picker->popPicker();
        }).setTitle(button.prompt);
    }
    ui::onClick(*m_form, "order_close", [this] { m_form->setVisible(false); });
    ui::onClick(*m_form, "order_send", [this] { buttoneEventWithRealExchange(); });
}

void AwardShop::popAwards()
{
    slideIn(kSlideSeconds);
}

void AwardShop::requestAwards(const std::string& url)
{
    showWait(kWaitText);
    m_request = http().get(url, std::bind_front(&AwardShop::ListRequestCallback, this));
}

void AwardShop::ListRequestCallback(const HttpResponse& reply)
{
    closeWait();
    if (!reply.ok() || reply.body.empty())
        return;
    std::vector<ListData> awards;
    for (const Json& entry : Json::parse(reply.body)["data"]["List"]) {
        awards.push_back({entry["AwardID"].asInt(), entry["AwardName"].asString(), entry["SmallImage"].asString(),
                          entry["Price"].asFloat()});
    }
    showAwards(awards);
    events().post(REAL_REQUEST_EVENT, AwardRequest::List);
}

void AwardShop::showAwards(const std::vector<ListData>& awards)
{
    auto& list = ui::get<ui::ListView>(root(), "awards");
    list.removeAllItems();
    for (size_t i = 0; i < awards.size(); ++i) {
        const size_t column = i % kTilesPerRow;
        Node& row = column == 0 ? list.addItem(Size(kCell.width * kTilesPerRow, kCell.height)) : *list.items().back();
        auto& tile = row.addAt<ShopList>({.position = kCell.center() + Vec2(kCell.width * column, 0),
                                          .name = format("award_%d", awards[i].awardId)});
        tile.setData(awards[i]);
        tile.onClick([this, award = awards[i]] { openForm(award); });
    }
}

void AwardShop::openForm(const ListData& award)
{
    m_awardId = award.awardId;
    ui::setText(*m_form, "title", award.awardName);
    m_form->setVisible(true);
}

void AwardShop::showArea(const std::string& name, Level level)
{
    for (const AreaButton& button : kAreaButtons) {
        if (button.level >= level)
            ui::get<ui::Button>(*m_form, button.name).setTitle(button.level == level ? name : button.prompt);
    }
}

void AwardShop::buttoneEventWithRealExchange()
{
    const std::string& receiver = typedText(*m_form, "receiver");
    const std::string& phone = typedText(*m_form, "phone");
    const std::string& address = typedText(*m_form, "address");
    if (receiver.empty())
        return showHint("请输入收货人姓名");
    if (phone.empty())
        return showHint("请输入收货人电话号码");
    if (m_picker->picked(Level::District) == AreaPicker::kNotPicked)
        return showHint("请输入收货地址");
    if (address.empty())
        return showHint("请输入收货人详细地址");

    const std::string form =
        format("userID=%u%s&awardID=%d&counts=%d&name=%s&phone=%s&province=%d&city=%d&area=%d&address=%s",
               HallDataMgr::getInstance().userId, signatureFields().c_str(), m_awardId, kOrderCount,
               urlEncode(receiver).c_str(), urlEncode(phone).c_str(), m_picker->picked(Level::Province),
               m_picker->picked(Level::City), m_picker->picked(Level::District), urlEncode(address).c_str());
    m_request = http().post(webUrl("/WS/shop.ashx?action=mobilebuyaward"), form,
                            std::bind_front(&AwardShop::onOrderAnswered, this));
    showWait(kWaitText);
}

void AwardShop::onOrderAnswered(const HttpResponse& reply)
{
    const Json answer = reply.ok() ? Json::parse(reply.body) : Json();
    if (!answer) {
        showHint("返回信息错误！");
    } else if (answer["data"]["valid"].asBool()) {
        showHint("您的兑换申请已经提交,客户会尽快受理您的申请");
        m_form->setVisible(false);
    } else {
        showHint(answer["msg"].asString());
    }
    events().post(REAL_REQUEST_EVENT, AwardRequest::Order);
}

} // namespace hall
