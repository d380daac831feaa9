#include "table/panels/ExchangeLayer.h"

#include "PublicSrc/Prompts.h"
#include "core/ScoreText.h"
#include "engine/ui/Ui.h"
#include "table/panels/PanelParts.h"

namespace wxhh_game {

using namespace engine;
using table::setFitted;

namespace {

constexpr char kGoldTab[] = "CheckBox_get_gold";
constexpr char kBeanTab[] = "CheckBox_get_bean";
/// Each offer costs this much more than the one before it.
constexpr int64_t kPriceStep = 10;
/// Where the offers of a row stand, as shares of its width.
constexpr float kColumns[] = {0.25f, 0.75f};
constexpr float kBalanceWidth = 240;
constexpr float kYieldWidth = 150;
constexpr float kBeanPriceWidth = 110;
constexpr float kMoneyPriceWidth = 120;

} // namespace

void ExchangeLayer::init()
{
    Node& shop = ui::addLayout(*this, "exchange_res/LayerShop.csb");
    table::closeOnTap(*this, "Button_return");
    shop.add<table::Choices>(shop, std::vector<std::string>{kGoldTab, kBeanTab}, [this](const std::string& tab) {
        choose(tab == kGoldTab ? Page::Exchange : Page::Recharge);
        return true;
    });
    m_exchange.onRates = [this] { exchangeinit(); };
    m_exchange.onExchanged = [this] { updateScore(); };
    updateScore();
}

void ExchangeLayer::choose(Page page)
{
    if (Node* left = child(static_cast<int>(std::exchange(m_chosen, page))))
        left->setVisible(false);
    if (Node* built = child(static_cast<int>(page)))
        built->setVisible(true);
    else if (page == Page::Exchange)
        exchangeinit();
    else
        rechargeinit();
}

void ExchangeLayer::exchangeinit()
{
    buildPage(Page::Exchange, "exchange_res/LayerItemGold.csb", [this](Node& offer, int64_t beans) {
        setFitted(offer, "AtlasLabel_num_gold", std::to_string(beans * m_exchange.rates().goldPerBean), kYieldWidth);
        setFitted(offer, "AtlasLabel_num_bean", std::to_string(beans), kBeanPriceWidth);
        ui::onClick(offer, "Button_frame", [this, beans] {
            if (m_exchange.sendExchangeBean(static_cast<double>(beans)))
                hall::showWait("兑换中.....");
        });
    });
}

void ExchangeLayer::rechargeinit()
{
    buildPage(Page::Recharge, "exchange_res/LayerItemBean.csb", [this](Node& offer, int64_t money) {
        setFitted(offer, "AtlasLabel_num_bean", std::to_string(money * m_exchange.rates().recharge), kYieldWidth);
        setFitted(offer, "AtlasLabel_num_rmb", std::to_string(money), kMoneyPriceWidth);
        ui::onClick(offer, "Button_frame", [] { hall::showMessage("", "暂未开通充值。。。"); });
    });
}

void ExchangeLayer::buildPage(Page page, const std::string& offerLayout,
                              const std::function<void(Node&, int64_t)>& fill)
{
    removeChildByTag(static_cast<int>(page));
    Node& root = ui::addLayout(*this, "exchange_res/LayerExchange.csb", 0, static_cast<int>(page));
    root.setVisible(page == m_chosen);
    int64_t price = 0;
    for (const auto& row : ui::get<ui::ListView>(root, "ListView_exchange").items()) {
        for (const float column : kColumns) {
            Node& offer = ui::addLayout(*row, offerLayout);
            offer.setAnchor(kAnchorCenter);
            offer.setPosition({row->size().width * column, row->size().height / 2});
            price += kPriceStep;
            fill(offer, price);
        }
    }
}

void ExchangeLayer::updateScore()
{
    setFitted(*this, "LayerShop/AtlasLabel_bean", getScorewithComma(table::wholeBeans(), "/"), kBalanceWidth);
}

} // namespace wxhh_game
