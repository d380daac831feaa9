#pragma once

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "table/betting/wheel/TableState.h"

namespace table::wheel {

/// Drives the layout's "betBg": seven chips and eight logos to put them on. It keeps the round's bets.
class LogoBar {
public:
    /// Areas count from 0.
    using SendBet = std::function<void(size_t area, int64_t amount)>;

    LogoBar(engine::Node& root, const TableState& table, SendBet sendBet);
    LogoBar(const LogoBar&) = delete;

    /// Changes to them are shown by `updateAllBetNum`.
    LogoBets& bets() { return m_bets; }
    /// Whether chips, logos, confirm, continue and cancel can be used.
    void setOpen(bool open);
    void updateAllBetNum() const;
    void clearAllBet();

    /// The server has taken a bet of that shown amount.
    void addBet(size_t area, int64_t amount, bool own);
    void repeatLastRound() const;
    /// Lowers the own bets shown. The server still holds them.
    void cancelPanelBets();

private:
    struct Area {
        engine::ui::Button* button;
        engine::Node* touchMark;
        engine::Label* total;
        engine::Label* own;
    };

    void selectBetNumEvent(size_t chip);
    void selectBetLogoEvent(size_t area, engine::ui::TouchPhase phase);
    void markChip(std::optional<size_t> marked) const;

    engine::Node& m_panel;
    const TableState& m_table;
    const SendBet m_sendBet;
    std::array<Area, kLogos> m_areas{};
    std::array<engine::ui::Button*, kChips.size()> m_chips{};
    LogoBets m_bets;
    size_t m_selectedChip = 0;
    bool m_open = false;
};

} // namespace table::wheel
