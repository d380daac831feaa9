/*
 * Turns taps into bet requests and shows what lies on each logo. A tap on a chip selects it, and
 * letting go of a logo books that chip in `m_bets` and sends it. The server's answer comes back
 * through `addBet`, which moves the amount into the confirmed bets and refreshes the labels.
 * `clearAllBet` closes the round and keeps its bets for `repeatLastRound`.
 */
#include "table/betting/wheel/LogoBar.h"

#include "core/AudioMgr.h"
#include "engine/ui/Ui.h"
#include "table/betting/wheel/Widgets.h"

using namespace engine;

namespace table::wheel {
namespace {

void setBetNum(Label& text, int64_t amount)
{
    text.setVisible(amount != 0);
    text.setText(std::to_string(amount));
}

} // namespace

LogoBar::LogoBar(Node& root, const TableState& table, SendBet sendBet)
    : m_panel(ui::get(root, "betBg")), m_table(table), m_sendBet(std::move(sendBet))
{
    // The callbacks hold `this`, so the bar must stay where it was built.
    for (size_t chip = 0; chip < m_chips.size(); ++chip)
        m_chips[chip] =
            &ui::onClick(m_panel, "betBtn" + std::to_string(chip), [this, chip] { selectBetNumEvent(chip); });
    for (size_t area = 0; area < kLogos; ++area) {
        Node& box = ui::get(m_panel, "autoLogoBg" + std::to_string(area));
        m_areas[area] = {&ui::get<ui::Button>(box, "autoLogobtn"), &ui::get(box, "iconBg"),
                         &ui::get<Label>(box, "totalBetNum"), &ui::get<Label>(box, "myBetNum")};
        m_areas[area].button->setTag(static_cast<int>(area));
        m_areas[area].button->onTouch([this, area](ui::TouchPhase phase) { selectBetLogoEvent(area, phase); });
    }
    setOpen(false);
    updateAllBetNum();
}

// Opening makes all chips usable, and `updateAllBetNum` then narrows them to those that can be
// paid. The mark goes, but `m_selectedChip` keeps its value.
void LogoBar::setOpen(bool open)
{
    m_open = open;
    markChip(std::nullopt);
    for (ui::Button* chip : m_chips)
        setUsable(*chip, open);
    for (const Area& area : m_areas) {
        setUsable(*area.button, open);
        area.touchMark->setVisible(false);
    }
    for (const char* name : {"ensureBtn", "continueBetBtn", "cancelBetBtn"})
        setUsable(ui::get<ui::Button>(m_panel, name), open);
}

void LogoBar::updateAllBetNum() const
{
    for (size_t area = 0; area < kLogos; ++area) {
        m_areas[area].touchMark->setVisible(false);
        setBetNum(*m_areas[area].total, m_bets.totals[area]);
        setBetNum(*m_areas[area].own, m_bets.confirmed[area]);
    }
    // With a limit of 5,000,000 and 4,500,000 confirmed, 500,000 is left, so only the chips of
    // 10,000 and 100,000 stay usable, given enough gold.
    for (size_t chip = 0; chip < kChips.size(); ++chip)
        setUsable(*m_chips[chip], m_open && m_bets.affords(kChips[chip], m_table.ownGold()));
}

void LogoBar::clearAllBet()
{
    m_bets.endRound();
    updateAllBetNum();
}

void LogoBar::addBet(size_t area, int64_t amount, bool own)
{
    m_bets.totals.add(area, amount);
    setBetNum(*m_areas[area].total, m_bets.totals[area]);
    // An own bet uses up part of the limit, so the chips have to be checked again as well.
    if (own) {
        m_bets.confirm(area, amount);
        updateAllBetNum();
    }
}

// Sends one request per logo with its whole sum. The bets skip `place` and are counted only when
// `addBet` reports them.
void LogoBar::repeatLastRound() const
{
    for (size_t area = 0; area < kLogos; ++area) {
        if (m_bets.lastRound[area] != 0)
            m_sendBet(area, m_bets.lastRound[area]);
    }
}

void LogoBar::cancelPanelBets()
{
    m_bets.takeBackPanelBets();
    // Shows `own`, not `confirmed`: 300,000 with 100,000 of it in the panel drops to 200,000.
    for (size_t area = 0; area < kLogos; ++area) {
        setBetNum(*m_areas[area].own, m_bets.own[area]);
        m_areas[area].touchMark->setVisible(false);
    }
}

void LogoBar::selectBetNumEvent(size_t chip)
{
    m_selectedChip = chip;
    markChip(chip);
}

void LogoBar::markChip(std::optional<size_t> marked) const
{
    for (size_t chip = 0; chip < m_chips.size(); ++chip)
        ui::get(*m_chips[chip], "lightBg").setVisible(chip == marked);
}

void LogoBar::selectBetLogoEvent(size_t area, ui::TouchPhase phase)
{
    m_areas[area].touchMark->setVisible(phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved);
    const int64_t chip = kChips[m_selectedChip];
    // `place` must come last, because it books the bet as well as testing it. Tested earlier, it
    // would also count touches that have only begun or moved.
    if (phase != ui::TouchPhase::Ended || !m_open || !m_bets.place(area, chip, m_table.ownGold()))
        return;
    m_sendBet(area, chip);
    AudioMgr::getInstance().playEffect("sound_res/ADD_GOLD.wav");
}

} // namespace table::wheel
