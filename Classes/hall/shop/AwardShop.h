#pragma once

#include "engine/Events.h"
#include "hall/Screens.h"
#include "hall/shop/AreaPicker.h"
#include "hall/shop/ShopList.h"

namespace engine {
struct HttpResponse;
}

namespace hall {

enum class AwardRequest { List = 0, Order = 1 };
/// That request has been answered.
inline constexpr engine::Event<AwardRequest> REAL_REQUEST_EVENT{"REAL_REQUEST_EVENT"};

/// The shop's real goods: a tile for each award, and the form that orders one to a delivery address.
class AwardShop : public SlidePage {
public:
    static constexpr int kTag = 2100;

    AwardShop();
    void popAwards();
    /// The address is that of the operator's award list.
    void requestAwards(const std::string& url);

protected:
    void init() override;

private:
    void ListRequestCallback(const engine::HttpResponse& reply);
    void showAwards(const std::vector<ListData>& awards);
    void openForm(const ListData& award);
    void showArea(const std::string& name, AreaPicker::Level level);
    void buttoneEventWithRealExchange();
    void onOrderAnswered(const engine::HttpResponse& reply);

    engine::Node* m_form = nullptr;
    AreaPicker* m_picker = nullptr;
    int m_awardId = 0;
    engine::Token m_request;
};

} // namespace hall
