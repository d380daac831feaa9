#include "hall/shop/Shop.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/WebServices.h"
#include "core/ScoreText.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "hall/WebNotice.h"
#include "hall/shop/PayResults.h"
#include "host/Host.h"

namespace hall {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kGoldWidth = 145;
constexpr float kBeansWidth = 125;
/// The pay-rate service's answer while recharging is closed.
constexpr int kCodeSeeNotice = 555;
/// The web pay types whose payment happens outside the client and must be asked about.
constexpr int kPaidOutside = 0x80 | 0x40 | 0x20 | 0x04;

constexpr Size kRowSize{800, 197};
constexpr size_t kProductsPerRow = 3;
constexpr float kFirstProductX = 179;
constexpr float kProductStep = 215;

} // namespace

Shop::Shop() : SlidePage("shop_res/ShopScene.csb", "Button_return") {}

void Shop::init()
{
    SlidePage::init();
    showGold();
    keep(events().listen(qvEvent_User_Data_Change, [this](UserDataChange) { showGold(); }));
    keep(events().listen(jft_request_event, [](const JftRequest& request) {
        if (request.step == JftRequest::Step::CloseWait)
            HallDataMgr::getInstance().closePopLayer();
    }));
    initPurchase();
    markListEnds(*this, ui::get<ui::ListView>(root(), "products"));
}

void Shop::onExit()
{
    m_exchangeWait.remove();
    announce(UserDataChange::Money);
}

void Shop::popShop()
{
    slideIn(kSlideSeconds, [this] {
        if (m_exchange.sendExchangeParameter())
            m_exchangeWait = HallDataMgr::getInstance().AddwaitLayer("正在加载,请稍后...");
    });
}

void Shop::showGold()
{
    setFittedText(root(), "user_gold", getScorewithComma(HallDataMgr::getInstance().gold), kGoldWidth);
}

void Shop::requestPayOption()
{
    showWait();
    m_optionRequest = http().get(mobileInterfaceUrl("iosnotappstorepayswitch"), [this](const HttpResponse& reply) {
        closeWait();
        const Json option = Json::parse(reply.body)["data"];
        if (!reply.ok() || !option["valid"].asBool())
            return;
        m_mode = option["State"].asBool() ? Mode::PayRate : Mode::ProductList;
        initPurchase();
    });
}

void Shop::initPurchase()
{
    showWait("正在获取数据...");
    const std::string url =
        m_mode == Mode::PayRate ? mobileInterfaceUrl("getpayrate") : webUrl("/AppPay/ProductList.aspx?TagID=1");
    m_offersRequest = http().get(url, std::bind_front(&Shop::RateCallback, this));
}

void Shop::RateCallback(const HttpResponse& reply)
{
    closeWait();
    m_products.clear();
    const Json offers = reply.ok() ? Json::parse(reply.body) : Json();
    if (m_mode == Mode::ProductList)
        m_products = productsOfList(offers);
    else
        readPayRate(offers);
    initPurchaseShow();
}

void Shop::readPayRate(const Json& reply)
{
    const Json data = reply["data"];
    if (reply["code"].asInt() == kCodeSeeNotice) {
        popUp<WebNotice>(*this);
    } else if (data["valid"].asBool()) {
        m_WebPayType = data["PayType"].asInt();
        logInfo(format("m_WebPayType=%d", m_WebPayType));
        m_payRate = static_cast<uint32_t>(std::max(data["Rate"].asInt(), 0));
        m_products = productsAtRate(m_payRate);
    }
}

void Shop::initPurchaseShow()
{
    auto& list = ui::get<ui::ListView>(root(), "products");
    list.removeAllItems();
    ui::get(root(), "no_products").setVisible(m_products.empty());
    for (size_t i = 0; i < m_products.size(); ++i) {
        const productData& product = m_products[i];
        const size_t column = i % kProductsPerRow;
        Node& row = column == 0 ? list.addItem(kRowSize) : *list.items().back();
        Node& tile = ui::addLayout(row, "shop_res/Product.csb");
        tile.setPosition({kFirstProductX + kProductStep * column, kRowSize.height / 2});
        ui::setText(tile, "price", format("%.0f", product.price));
        setFittedText(tile, "beans", std::to_string(product.beanNum), kBeansWidth);
        ui::onClick(tile, "buy", [this, product] {
            AppShopCreateOrder(product);
        }).setName(format("product_%.0f", product.price));
    }
}

void Shop::AppShopCreateOrder(const productData& product)
{
    auto& data = HallDataMgr::getInstance();
    data.shopPrice = product.price;
    showWait();
    m_orderRequest = http().get(mobileInterfaceUrl(format("creatpayorderidbyuserid&paytype=vq&userid=%u&amount=%d",
                                                          data.userId, wholeAmount(product.price))),
                                std::bind_front(&Shop::AppShopPayCllback, this, product));
}

void Shop::AppShopPayCllback(const productData& product, const HttpResponse& reply) const
{
    closeWait();
    const Json order = Json::parse(reply.body);
    if (!reply.ok() || !order)
        return logWarning("应用支付 订单请求失败！");
    if (!order["data"]["valid"].asBool())
        return showMessage("", order["msg"].asString());
    awaitPayment(product, m_payRate);
    host::current().appShopPay(order["data"]["OrderID"].asString(), static_cast<int>(HallDataMgr::getInstance().userId),
                               wholeAmount(product.price));
}

void Shop::orderRequest(PayType type)
{
    auto& data = HallDataMgr::getInstance();
    const auto product = std::ranges::find(m_products, data.shopPrice, &productData::price);
    if (product == m_products.end())
        return;
    if (m_WebPayType & kPaidOutside)
        return askQuestion("", "是否以支付完成！！！",
                           m_lifetime.guard([this, chosen = *product] { confirmWebPayment(chosen); }));

    askQuestion("", "正在生成订单...", {});
    awaitPayment(*product, m_payRate);
    data.shopProductName = format("%d游戏豆", product->beanNum);
    j_payType() = type;
    m_driver.setPayType(type);
    m_driver.setRate(static_cast<float>(m_payRate));
    m_driver.setProductName(data.shopProductName);
    m_driver.requestOrderID(product->price);
}

void Shop::confirmWebPayment(const productData& product)
{
    const std::string& order = m_driver.orderId();
    if (!IsSuccess(order))
        return showMessage("", "充值失败。。");
    if (std::exchange(m_creditedOrder, order) != order)
        creditGold(product.beanNum);
}

bool Shop::IsSuccess(const std::string& orderId)
{
    const HttpResponse reply = HttpClient::perform(orderQuery(orderId));
    return reply.ok() && reply.body == "success";
}

} // namespace hall
