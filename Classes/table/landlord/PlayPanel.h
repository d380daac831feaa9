#pragma once

#include "engine/ui/Button.h"
#include "table/CardHand.h"
#include "table/landlord/rules/GameLogic.h"

namespace landlord {

/// The pass, hint and play buttons. It holds the own hand's selection against the trick and tells the table what the
/// player has decided; it sends nothing itself.
class PlayPanel : public table::SelectCardsListener {
public:
    /// Is given a legal play, or no cards for a pass.
    using Decision = std::function<void(const Cards&)>;

    /// With `completesSelection`, raising one or two cards raises the hint that they belong to.
    PlayPanel(engine::Node& root, table::CardHand& hand, CGameLogic& logic, bool completesSelection, Decision decide);
    PlayPanel(const PlayPanel&) = delete;
    PlayPanel& operator=(const PlayPanel&) = delete;

    engine::Node& node() const { return m_panel; }
    /// Brings the buttons in line with a new turn.
    void switchOutCardsControl();
    /// Plays the first hint, or passes when there is none.
    void playForPlayer();

private:
    void onSelectedCards(const Cards& selection) override;
    void onSelectSingleCards(Card card, size_t raisedCount, bool raised) override;
    void suggestShootCards();
    void playSelection();
    void passOutCards();

    engine::Node& m_panel;
    engine::ui::Button& m_passButton;
    engine::ui::Button& m_playButton;
    table::CardHand& m_hand;
    CGameLogic& m_logic;
    const bool m_completesSelection;
    const Decision m_decide;
};

} // namespace landlord
