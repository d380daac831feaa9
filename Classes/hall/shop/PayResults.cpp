#include "hall/shop/PayResults.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "hall/shop/JFTPay.h"
#include "host/Host.h"

namespace hall {
namespace {

/// The order that was handed to the host last.
struct Purchase {
    int beans = 0;
    int64_t gold = 0;
    bool credited = false;
    engine::Token callback;
};

void JFTPaycallback(bool paid)
{
    if (!paid)
        return showMessage("", "充值失败！");
    auto& purchase = engine::service<Purchase>();
    if (std::exchange(purchase.credited, true))
        return;
    HallDataMgr::getInstance().bean += purchase.beans;
    creditGold(purchase.gold);
    showMessage("", "充值成功！");
}

} // namespace

void awaitPayment(const productData& product, uint32_t payRate)
{
    auto& data = HallDataMgr::getInstance();
    data.shopPrice = product.price;
    const double price = std::clamp<double>(product.price, 0, std::numeric_limits<int>::max());
    engine::service<Purchase>() = {.beans = product.beanNum,
                                   .gold = static_cast<int64_t>(price * payRate),
                                   .callback = data.payResultCallback.set(JFTPaycallback)};
}

void creditGold(int64_t gold)
{
    int64_t& carried = HallDataMgr::getInstance().gold;
    if (int64_t sum = 0; !__builtin_add_overflow(carried, gold, &sum))
        carried = sum;
    announce(UserDataChange::Money);
}

void PayZFBWX(int app)
{
    engine::logInfo(engine::format("PayZFBWX  Param=%d", app));
    const std::string name = app == kPayAppWeChat ? "微信" : "支付宝";
    auto& data = HallDataMgr::getInstance();
    if (!host::current().getPayTypeInstalled(app))
        return showMessage("", "未检测到" + name);
    data.AddpopLayer("", "正在进入" + name, ModeType::WaitText, true);
    host::current().payForType(app);
}

void getPayTypeSuccess()
{
    engine::logInfo("getPayTypeSuccess   JFTPayShow");
    if (j_payType() == PayType::JftAlipay)
        PayZFBWX(kPayAppAlipay);
    else if (j_payType() == PayType::JftWeChat)
        PayZFBWX(kPayAppWeChat);
}

void JFTPayResult(bool paid)
{
    HallDataMgr::getInstance().payResultCallback(paid);
}

void appPayResult(bool paid)
{
    if (!paid || !HallDataMgr::getInstance().payResultCallback(true))
        showMessage("", "充值失败!!");
}

} // namespace hall
