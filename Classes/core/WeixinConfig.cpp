/*
 * Passes the WeChat settings to the current host in two calls: first the app and payment values,
 * then the share text, two addresses built from the share host, and the player number as text.
 */
#include "core/WeixinConfig.h"

#include "core/Settings.h"
#include "host/Host.h"

namespace {

const TextSetting kAppId{"weixin_app_id", "wxc3a85e0f6d41b927"};
const TextSetting kAppSecret{"weixin_app_secret", "b0efd084d2bdad43e9689bec441eb70a"};
const TextSetting kMerchant{"weixin_merchant", "5062718394"};
const TextSetting kPayKey{"weixin_pay_key", "Rmqbwekpnasvtxcdlohu7302Jzfyeigq"};
const TextSetting kShareHost{"share_host", "http://127.0.0.1:8480"};

} // namespace

void weixinConfig(uint32_t playerNumber)
{
    host::current().weixinconfig(kAppId(), kAppSecret(), kMerchant(), kPayKey());
    // Both paths start with a slash, so kShareHost needs none at its end.
    host::current().weixinShareConfig("还是在尝试“免费”棋牌平台吗，来看一下之真正颠覆性的玩法",
                                      kShareHost() + "/wx46ad.php?user=123456789", kShareHost() + "/wx46Share.html",
                                      std::to_string(playerNumber));
}
