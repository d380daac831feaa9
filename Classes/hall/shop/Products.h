#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace hall {

/// One thing that the shop sells.
struct productData {
    std::string productId;
    std::string productName;
    /// In currency units.
    float price = 0;
    /// What the purchase credits.
    int beanNum = 0;
};

/// The nine fixed prices, at that many beans a currency unit.
std::vector<productData> productsAtRate(uint32_t rate);
/// The products of the web service's list, the cheapest first.
std::vector<productData> productsOfList(const engine::Json& list);

/// Cut towards zero, and kept within an int.
int wholeAmount(double amount);

} // namespace hall
