#pragma once

#include "PublicSrc/Exchange.h"
#include "engine/Node.h"

namespace wxhh_game {

/// The five-suit table's exchange of beans for gold, with a recharge page that is not open yet. It removes itself.
class ExchangeLayer : public engine::Layer {
public:
    static std::shared_ptr<ExchangeLayer> create() { return engine::make<ExchangeLayer>(); }

private:
    /// Also the tags of the pages.
    enum class Page { Exchange = 1, Recharge = 2 };

    void init() override;
    void onEnterTransitionDidFinish() override { m_exchange.sendExchangeParameter(); }
    void onExit() override { m_exchange.close(); }

    void choose(Page page);
    void exchangeinit();
    void rechargeinit();
    /// Builds a page in place of the one before. `fill` gets each offer with the amount that it costs.
    void buildPage(Page page, const std::string& offerLayout, const std::function<void(engine::Node&, int64_t)>& fill);
    void updateScore();

    hall::Exchange m_exchange;
    Page m_chosen = Page::Exchange;
};

} // namespace wxhh_game
