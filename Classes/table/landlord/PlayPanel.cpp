/*
 * Turns button presses and the hand's selection into a decision for the table. The hand reports
 * changes here, `m_logic` judges them, and `m_decide` receives the cards. `switchOutCardsControl`
 * belongs at the start of each turn, as nothing else here sets the pass button.
 */
#include "table/landlord/PlayPanel.h"

#include "core/CUtilEx.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace landlord {

namespace ui = engine::ui;

PlayPanel::PlayPanel(engine::Node& root, table::CardHand& hand, CGameLogic& logic, bool completesSelection,
                     Decision decide)
    : m_panel(ui::get(root, "ongame_control")),
      m_passButton(ui::onClick(m_panel, "pass_btn", [this] { passOutCards(); })),
      m_playButton(ui::onClick(m_panel, "showcard_btn", [this] { playSelection(); })), m_hand(hand), m_logic(logic),
      m_completesSelection(completesSelection), m_decide(std::move(decide))
{
    ui::onClick(m_panel, "suggest_btn", [this] { suggestShootCards(); });
    hand.setSelectCardsListen(this);
}

void PlayPanel::switchOutCardsControl()
{
    // Whoever leads a trick has to play, so passing is off.
    CUtilEx::enableBtn(&m_passButton, !m_logic.isLead());
    onSelectedCards(m_hand.getSelectCards());
}

void PlayPanel::playForPlayer()
{
    if (m_logic.suggestions().empty())
        return passOutCards();
    // Hands over a copy, which stays intact if the logic's suggestions change during the call.
    m_decide(Cards(m_logic.suggestions().front()));
}

void PlayPanel::onSelectedCards(const Cards& selection)
{
    CUtilEx::enableBtn(&m_playButton, m_logic.canPlay(selection));
}

void PlayPanel::onSelectSingleCards(Card card, size_t /*raisedCount*/, bool raised)
{
    // Lowering a card must not look for a hint, which could raise that card again.
    if (!m_completesSelection || !raised)
        return;
    if (const auto hint = m_logic.completeSelection(m_hand.getSelectCards(), card))
        m_hand.suggestShootCards(*hint);
}

void PlayPanel::suggestShootCards()
{
    if (m_logic.suggestions().empty())
        return passOutCards();
    // An only hint is lowered again by the second press.
    if (m_logic.suggestions().size() > 1)
        m_hand.reSetCards();
    m_hand.suggestShootCards(m_logic.nextSuggestion());
}

void PlayPanel::playSelection()
{
    // Checked once more at the press, so that only a legal play reaches `m_decide`.
    const Cards selection = m_hand.getSelectCards();
    if (m_logic.canPlay(selection))
        m_decide(selection);
    else
        engine::logInfo(selection.empty() ? "未选牌" : "牌型非法2");
}

void PlayPanel::passOutCards()
{
    m_hand.reSetCards();
    m_decide({});
}

} // namespace landlord
