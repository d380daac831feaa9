/*
 * Runs one countdown for both panels: opening it closes the clock before, picks the panel for the
 * phase and writes each remaining second to that panel and the wheel.
 */
#include "betting/hcjlb/PhaseClock.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace hcjlb_game {
namespace {

void showClock(Node& panel, bool shown)
{
    ui::get(panel, "countTip").setVisible(shown);
    ui::get(panel, "countNum").setVisible(shown);
}

} // namespace

PhaseClock::PhaseClock(Node& layout)
    : m_wheel(ui::get(layout, "tableBg")), m_betPanel(ui::get(layout, "betBg")),
      m_countdown(add<table::Countdown>([this](int left) { secondSchedule(left); }))
{
}

void PhaseClock::openScondCount(int seconds, bool onBetPanel)
{
    // Must come before m_current changes, so that the clock of the phase before is the one hidden.
    closeScondCount();
    m_current = onBetPanel ? &m_betPanel : &m_wheel;
    showClock(m_wheel, true);
    showClock(m_betPanel, onBetPanel);
    secondSchedule(seconds);
    m_countdown.start(seconds, [this] { closeScondCount(); });
}

void PhaseClock::closeScondCount()
{
    m_countdown.stop();
    showClock(*m_current, false);
}

void PhaseClock::secondSchedule(int left) const
{
    // Outside betting both entries are the wheel, which then just gets the same text twice.
    for (Node* panel : {m_current, &m_wheel})
        ui::get<AtlasLabel>(*panel, "countNum").setText(std::to_string(left));
}

} // namespace hcjlb_game
