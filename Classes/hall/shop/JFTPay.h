#pragma once

#include "engine/Events.h"
#include "hall/shop/PayGateways.h"

#include <set>

namespace hall {

enum class PayType {
    None = 200,
    JftAlipay = 201,
    JftWeChat = 202,
    WeChat = 210,
    Alipay = 220,
    HfbWeChat = 230,
    HfbAlipay = 240,
    Uk = 250,
    UkSecond = 260,
    H5 = 270,
    Uk2 = 280,
    H5Second = 290,
};

/// The pay type of the order in progress. It outlasts the shop, as the host's answer may.
PayType& j_payType();

struct JftRequest {
    enum class Step { OrderCreated = 2, CloseWait = 3 };

    Step step;
    std::string orderId;
};
inline constexpr engine::Event<JftRequest> jft_request_event{"jft_request_event"};

/// What the JFT channel reports about a payment.
class JFTDelegate {
public:
    virtual ~JFTDelegate() = default;

    virtual void jftPaySuccess() = 0;
    virtual void jftPayFailure(const std::string& text) = 0;
    virtual void getPayTypeListSuccess(const std::set<int>& apps) = 0;
    virtual void getPayTypeListFailure(const std::string& text) = 0;
    virtual void jftPayResult(const std::string& text) = 0;
    virtual void thirdAppopenSucced() {}
    virtual void thirdAppopenFailer() = 0;
    virtual void openWebSuccessed() {}
    virtual void openWebFailer(const std::string& text) = 0;
};

/// Drives one order through an outside pay channel: gets its id from the operator, then hands it to the host or posts
/// it to the channel's gateway. Replies that come after its end are dropped.
class JFTPay : public JFTDelegate {
public:
    void setPayType(PayType type) { m_type = type; }
    void setRate(float rate) { m_order.rate = rate; }
    void setProductName(std::string name) { m_productName = std::move(name); }
    const std::string& orderId() const { return m_order.id; }

    /// Sends nothing for a pay type without a channel.
    void requestOrderID(float amount);

    void jftPaySuccess() override;
    void jftPayFailure(const std::string& text) override;
    void getPayTypeListSuccess(const std::set<int>& apps) override;
    void getPayTypeListFailure(const std::string& text) override;
    void jftPayResult(const std::string& text) override;
    void thirdAppopenFailer() override;
    void openWebFailer(const std::string& text) override;

private:
    std::string orderUrl() const;
    void httpCallback(const engine::HttpResponse& reply);
    void pay();
    void requestToken() const;
    void UKPay();
    void onUKRequestCompleted(const engine::HttpResponse& reply) const;
    void UK2Pay();

    PayType m_type = PayType::None;
    PayOrder m_order;
    std::string m_productName;
    engine::Token m_orderRequest;
    engine::Token m_gatewayRequest;
};

} // namespace hall
