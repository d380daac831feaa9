#include "hall/shop/Products.h"

#include "engine/Json.h"

#include <charconv>

namespace hall {

std::vector<productData> productsAtRate(uint32_t rate)
{
    std::vector<productData> products;
    for (const float price : {10.0f, 20.0f, 30.0f, 50.0f, 100.0f, 200.0f, 300.0f, 500.0f, 1000.0f})
        products.push_back({.price = price, .beanNum = wholeAmount(double(price) * rate)});
    return products;
}

std::vector<productData> productsOfList(const engine::Json& list)
{
    std::vector<productData> products;
    if (!list.isArray())
        return products;
    for (const engine::Json& entry : list) {
        productData product{entry["ProductID"].asString(), entry["Description"].asString(), entry["Price"].asFloat()};
        // The name reads "%d个游戏币".
        const std::string& name = product.productName;
        std::from_chars(name.data(), name.data() + name.size(), product.beanNum);
        products.push_back(product);
    }
    std::ranges::stable_sort(products, {}, &productData::price);
    return products;
}

int wholeAmount(double amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

} // namespace hall
