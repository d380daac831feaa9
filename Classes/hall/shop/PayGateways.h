#pragma once

#include "engine/HttpClient.h"

// The requests of the pay gateways that the client talks to itself. Hosts, merchants and keys are settings.
namespace hall {

struct PayOrder {
    std::string id;
    /// In currency units.
    float amount = 0;
    /// Gold a currency unit.
    float rate = 0;
};

engine::HttpRequest ukRequest(const PayOrder& order);
engine::HttpRequest uk2Request(const PayOrder& order);
std::string h5PayUrl(const PayOrder& order);
/// Asks the operator whether an order has been paid.
engine::HttpRequest orderQuery(const std::string& orderId);

/// Hands the Alipay merchant settings to the host.
void zhifubaoConfig();

} // namespace hall
