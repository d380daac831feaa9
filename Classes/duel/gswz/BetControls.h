#pragma once

#include "duel/gswz/Protocol.h"
#include "engine/ui/Ui.h"

namespace gswz_game {

/// What the own player's stakes are worked out from.
struct Turn {
    Limits limits;
    int64_t lastStake = 0;
    int64_t ownTotal = 0;
    size_t cardsDealt = 0;

    /// The last stake plus that amount, within the turn's bounds.
    int64_t stakeWith(int64_t added) const;
};

/// The buttons of the own turn and the add panel with its slider. It sends the player's choice.
class BetControls {
public:
    BetControls(engine::Node& root, std::function<void()> onShowHand);
    BetControls(const BetControls&) = delete;
    BetControls& operator=(const BetControls&) = delete;

    void presentButtomBtn(const Turn& turn);
    void hide();

private:
    engine::ui::Button& button(std::string_view name) const;
    void hideButtomBtn();
    void presentButtomAddBtn();
    /// Offers the amounts within that range, and gives the slider its first amount.
    void SetBetCount(int64_t range, int64_t start);
    void hideButtomAddBtn();
    void slideEvent(int percent);
    void showSliderAmount(int64_t amount);
    void sendStake(int64_t stake);

    engine::Node& m_bottom;
    engine::Node& m_sliderPanel;
    Turn m_turn;
    int64_t m_range = 0;
    int64_t m_sliderAmount = 0;
};

void send(ClientSub sub, wire::ByteView payload = {});

} // namespace gswz_game
