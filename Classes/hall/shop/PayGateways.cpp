#include "hall/shop/PayGateways.h"

#include "PublicSrc/WebServices.h"
#include "core/Md5.h"
#include "core/Settings.h"
#include "core/TimeText.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "hall/shop/Products.h"
#include "host/Host.h"

namespace hall {

using engine::format;
using engine::urlEncode;

namespace {

const TextSetting kPayOrderHost{"pay_order_host", ""};
const TextSetting kH5Host{"h5_pay_host", ""};
const TextSetting kUkHost{"uk_host", ""};
const TextSetting kUkUser{"uk_uid", ""};
const TextSetting kUkToken{"uk_token", ""};
const TextSetting kUk2Host{"uk2_host", ""};
const TextSetting kUk2Merchant{"uk2_merchant", ""};
const TextSetting kUk2PayCode{"uk2_pay_code", ""};
const TextSetting kUk2Key{"uk2_key", ""};
const TextSetting kAlipayPartner{"alipay_partner", ""};
const TextSetting kAlipaySeller{"alipay_seller", ""};
const TextSetting kAlipayKey{"alipay_private_key", ""};

constexpr std::chrono::milliseconds kBlockingLimit{5000};
constexpr char kUkPayKind[] = "1";
constexpr char kUkOrderUser[] = "test";
constexpr char kUkClientAddress[] = "192.168.1.100";

std::string goodsName(const PayOrder& order)
{
    return format("%.0f", order.amount * order.rate);
}

/// A form's fields, in order.
using Fields = std::vector<std::pair<const char*, std::string>>;

std::string join(const Fields& fields, std::string (*encode)(std::string_view))
{
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + std::string(name) + "=" + (encode ? encode(value) : value);
    return form;
}

} // namespace

engine::HttpRequest ukRequest(const PayOrder& order)
{
    const std::string cents = std::to_string(int64_t{wholeAmount(order.amount)} * 100);
    const std::string notifyUrl = urlOn(kPayOrderHost, "/Pay/UK/UKNotify.aspx");
    const std::string key = md5_passwd(goodsName(order) + kUkPayKind + notifyUrl + order.id + kUkOrderUser + cents +
                                       kUkToken() + kUkUser());
    const auto quote = engine::Json::quote;
    const Fields members{{"uid", quote(kUkUser())},
                         {"price", cents},
                         {"istype", quote(kUkPayKind)},
                         {"notify_url", quote(notifyUrl)},
                         {"return_url", quote(urlOn(kPayOrderHost, "/Pay/UK/UKReturn.aspx"))},
                         {"orderid", quote(order.id)},
                         {"orderuid", quote(kUkOrderUser)},
                         {"goodsname", quote(goodsName(order))},
                         {"ip", quote(kUkClientAddress)},
                         {"key", quote(key)}};
    std::string body;
    for (const auto& [name, value] : members)
        body += (body.empty() ? "{ \t" : ",\t") + quote(name) + ":" + value;
    return {.url = urlOn(kUkHost, "/pay"), .body = body + "\t}", .headers = {"Content-Type: application/json"}};
}

engine::HttpRequest uk2Request(const PayOrder& order)
{
    const Fields fields{{"asynNotifyUrl", urlOn(kPayOrderHost, "/Pay/UK2/UK2Notify.aspx")},
                        {"merId", kUk2Merchant()},
                        {"orderAmount", format("%0.2f", order.amount)},
                        {"orderTime", getFormatTime()},
                        {"payCode", kUk2PayCode()},
                        {"prdId", order.id},
                        {"prdName", goodsName(order)},
                        {"prdOrNo", order.id},
                        {"synNotifyUrl", urlOn(kPayOrderHost, "/Pay/UK2/UK2Return.aspx")}};
    // The gateway checks the signature against the values that it has decoded.
    const std::string signature = MD5Encrypt(join(fields, nullptr) + "&key=" + kUk2Key());
    return {.url = urlOn(kUk2Host, "/pay_apply"),
            .body = join(fields, urlEncode) + "&signStr=" + signature,
            .headers = {"Accept:application/x-www-form-urlencoded", "Content-Type:application/x-www-form-urlencoded"},
            .timeout = kBlockingLimit};
}

std::string h5PayUrl(const PayOrder& order)
{
    return urlOn(kH5Host,
                 format("/PayClass/Mobile/MobilePay.aspx?OrderID=%s&Price=%0.2f&OS=android&Version=1.0&type=zfb",
                        urlEncode(order.id).c_str(), order.amount));
}

engine::HttpRequest orderQuery(const std::string& orderId)
{
    return {.url = urlOn(kPayOrderHost, "/Pay/QueryPayOrder.aspx"),
            .body = "cmd=queryorder&orderid=" + urlEncode(orderId),
            .timeout = kBlockingLimit};
}

void zhifubaoConfig()
{
    host::current().zhifubaoConfig(kAlipayPartner(), kAlipaySeller(), webUrl("/Pay/Alipay/AlipayAPPNotify.aspx"),
                                   kAlipayKey());
}

} // namespace hall
