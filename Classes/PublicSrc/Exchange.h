#pragma once

#include "PublicSrc/UserService.h"

namespace hall {

struct ExchangeRates {
    /// Beans for one unit of money.
    uint32_t recharge = 0;
    uint32_t goldPerBean = 0;
};

/// Turns beans or ingots into gold, on whichever bank route is in force. It takes the replies for as long as it lives:
/// they end the screen's spinner and the login connection, update the hall data, show the server's message and announce
/// changed money.
class Exchange {
public:
    Exchange();
    Exchange(const Exchange&) = delete;

    /// Each is false when there is no connection to send on, and no spinner should be shown.
    bool sendExchangeParameter();
    bool sendExchangeIngot(int64_t ingots);
    bool sendExchangeBean(double beans);
    /// Closes the login connection of the last request, for a screen that leaves.
    void close() const { m_service.close(); }

    /// Zeros until the first reply.
    const ExchangeRates& rates() const { return m_rates; }

    std::function<void()> onRates;
    std::function<void()> onExchanged;

private:
    bool send(Command hallSub, wire::ByteView payload);
    void listenToRoom();
    void ExchangeGRResult(uint16_t sub, wire::Reader in);
    void ExchangeParameterResult(wire::Reader in);
    void ExchangeResult(wire::Reader in);

    ExchangeRates m_rates;
    UserService m_service;
    engine::Token m_roomReplies;
};

} // namespace hall
