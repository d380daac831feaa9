#pragma once

#include "hall/shop/Products.h"

#include <cstdint>

// What happens when the host answers a payment. None of it needs the shop to be open still.
namespace hall {

/// Makes the product the chosen one: the next successful pay result credits it, once.
void awaitPayment(const productData& product, uint32_t payRate);
/// Adds bought gold to the hall data and announces it.
void creditGold(int64_t gold);

/// The pay apps that the host can start.
constexpr int kPayAppWeChat = 3;
constexpr int kPayAppAlipay = 4;
/// Starts that pay app if it is installed.
void PayZFBWX(int app);

// The host's answers
void getPayTypeSuccess();
void JFTPayResult(bool paid);
/// From Alipay or WeChat Pay.
void appPayResult(bool paid);

} // namespace hall
