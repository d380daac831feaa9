#include "hall/shop/JFTPay.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/WebServices.h"
#include "core/MultiPlatformMgr.h"
#include "core/TextUtil.h"
#include "engine/Director.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "hall/shop/JFTPayShow.h"
#include "hall/shop/Products.h"
#include "host/Host.h"

namespace hall {

using namespace engine;

namespace {

struct OrderInProgress {
    PayType type = PayType::None;
};

} // namespace

PayType& j_payType()
{
    return service<OrderInProgress>().type;
}

void JFTPay::requestOrderID(float amount)
{
    m_order.amount = amount;
    HallDataMgr::getInstance().shopPrice = amount;
    const std::string url = orderUrl();
    if (url.empty())
        return;
    logInfo("createOrder purl=" + url);
    m_orderRequest = http().get(url, std::bind_front(&JFTPay::httpCallback, this));
}

std::string JFTPay::orderUrl() const
{
    const std::string account = "accounts=" + URLEncode(HallDataMgr::getInstance().account);
    const std::string amount = format("&amount=%0.2f", m_order.amount);
    const auto order = [&](const std::string& channel) {
        return mobileInterfaceUrl("creatpayorderid&paytype=" + channel + "&" + account + amount);
    };
    switch (m_type) {
    case PayType::JftAlipay:
    case PayType::JftWeChat:
        return order("jft");
    case PayType::WeChat:
        return webUrl("/Pay/WeiXin/CreateOrder.ashx?" + account + amount +
                      "&IP=" + urlEncode(MultiPlatformMgr::getInstance().QVGetPhoneIP()) + "&typeid=1");
    case PayType::Alipay:
        return mobileInterfaceUrl("creatpayorderid&" + account +
                                  format("&paytype=alipay&amount=%d", wholeAmount(m_order.amount)));
    case PayType::HfbWeChat:
    case PayType::HfbAlipay:
        return order("hfb");
    case PayType::Uk:
    case PayType::UkSecond:
    case PayType::Uk2:
        return order("uk");
    case PayType::H5:
    case PayType::H5Second:
        return order("H5");
    case PayType::None:
        break;
    }
    return {};
}

void JFTPay::httpCallback(const HttpResponse& reply)
{
    const Json root = Json::parse(reply.body);
    if (!reply.ok() || !root)
        return;
    if (!root["data"]["valid"].asBool())
        return showMessage("", root["msg"].asString());
    m_order.id = root["data"][m_type == PayType::WeChat ? "prepay_id" : "OrderID"].asString();
    pay();
}

void JFTPay::pay()
{
    auto& activity = host::current();
    const auto& [id, amount, rate] = m_order;
    switch (m_type) {
    case PayType::JftAlipay:
    case PayType::JftWeChat:
        events().post(jft_request_event, {JftRequest::Step::OrderCreated, id});
        return requestToken();
    case PayType::WeChat:
        return activity.weixinpay(amount, id);
    case PayType::Alipay:
        zhifubaoConfig();
        return activity.zhifubaopay(amount, id, m_productName);
    case PayType::HfbWeChat:
    case PayType::HfbAlipay:
        logInfo(format("HFB  订单ID=%s 钱＝%f  比率＝%f", id.c_str(), amount, rate));
        return m_type == PayType::HfbWeChat ? activity.HFBWXPay(id, amount, rate)
                                            : activity.HFBZFBPay(id, amount, rate);
    case PayType::Uk:
    case PayType::UkSecond:
        return UKPay();
    case PayType::Uk2:
        return UK2Pay();
    case PayType::H5:
    case PayType::H5Second:
        logInfo("H5支付调用");
        return activity.ukPay(h5PayUrl(m_order), id);
    case PayType::None:
        return;
    }
}

void JFTPay::requestToken() const
{
    host::current().getPayType(m_order.id, format("%0.2f", m_order.amount),
                               m_type == PayType::JftAlipay ? "ZFB" : "WX");
}

void JFTPay::UKPay()
{
    logInfo("未知支付调用");
    m_gatewayRequest = http().send(ukRequest(m_order), std::bind_front(&JFTPay::onUKRequestCompleted, this));
}

void JFTPay::onUKRequestCompleted(const HttpResponse& reply) const
{
    const std::string url = Json::parse(reply.body)["url"].asString();
    if (reply.ok() && isWebAddress(url))
        host::current().ukPay(url, m_order.id);
}

void JFTPay::UK2Pay()
{
    logInfo("未知2支付调用");
    m_gatewayRequest =
        http().send(uk2Request(m_order), [](const HttpResponse& reply) { logInfo("H5  back=" + reply.body); });
}

void JFTPay::jftPaySuccess()
{
    HallDataMgr::getInstance().payResultCallback(true);
}

void JFTPay::jftPayFailure(const std::string& text)
{
    HallDataMgr::getInstance().payResultCallback(false);
    showReminder(text);
}

void JFTPay::getPayTypeListSuccess(const std::set<int>& apps)
{
    if (auto* chooser = openPage(*director().runningScene(), &JFTPayShow::popPayShow))
        chooser->setPayType(apps, m_productName, format("%0.2f元", m_order.amount));
}

void JFTPay::getPayTypeListFailure(const std::string& text)
{
    showReminder(text);
}

void JFTPay::jftPayResult(const std::string& text)
{
    showReminder(text);
}

void JFTPay::thirdAppopenFailer()
{
    showReminder("应用打开失败");
}

void JFTPay::openWebFailer(const std::string& text)
{
    showReminder(text);
}

} // namespace hall
