#pragma once

#include "PublicSrc/Exchange.h"
#include "core/ModeLayer.h"
#include "hall/Screens.h"
#include "hall/shop/JFTPay.h"
#include "hall/shop/Products.h"

namespace engine {
class Json;
}

namespace hall {

/// The recharge screen: asks for the pay rate, offers the products, creates an order and hands it to the host.
class Shop : public SlidePage {
public:
    static constexpr int kTag = 2000;

    Shop();
    void popShop();

    // For configurations that use them

    /// Lets the web service choose between the product list and the pay rate, and loads the offers again.
    void requestPayOption();
    /// Orders the product of the chosen price through a pay channel, or asks whether a web payment is done.
    void orderRequest(PayType type);
    /// Whether the operator has been paid for that order. Blocks for up to 5 seconds.
    static bool IsSuccess(const std::string& orderId);

protected:
    void init() override;
    void onExit() override;

private:
    enum class Mode { ProductList, PayRate };

    void showGold();
    void initPurchase();
    void RateCallback(const engine::HttpResponse& reply);
    void readPayRate(const engine::Json& reply);
    void initPurchaseShow();
    void AppShopCreateOrder(const productData& product);
    void AppShopPayCllback(const productData& product, const engine::HttpResponse& reply) const;
    void confirmWebPayment(const productData& product);

    Exchange m_exchange;
    JFTPay m_driver;
    Mode m_mode = Mode::PayRate;
    /// Gold a currency unit.
    uint32_t m_payRate = 0;
    int m_WebPayType = 0;
    std::vector<productData> m_products;
    /// The last order of the driver that was confirmed and credited.
    std::optional<std::string> m_creditedOrder;
    engine::Ref<ModeLayer> m_exchangeWait;
    engine::Token m_optionRequest;
    engine::Token m_offersRequest;
    engine::Token m_orderRequest;
    engine::Lifetime m_lifetime;
};

} // namespace hall
