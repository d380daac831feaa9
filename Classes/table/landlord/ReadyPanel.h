#pragma once

#include "engine/ui/Button.h"

namespace landlord {

/// The buttons between two rounds: those that make the player ready, and the change of table, which an anti-cheat room
/// does not offer.
class ReadyPanel {
public:
    ReadyPanel(engine::Node& root, std::function<void()> ready, std::function<void()> changeTable);

    /// A further way to get ready. It comes and goes with the ready button.
    void addReadyButton(std::string_view name, std::function<void()> action);

    /// Once the player has made a choice the buttons are no longer `offered`; the panel stays for the ready marks.
    void show(bool offered);
    void hide() { m_panel.setVisible(false); }

private:
    engine::Node& m_panel;
    engine::ui::Button& m_changeTable;
    std::vector<engine::ui::Button*> m_readyButtons;
    const bool m_antiCheat;
};

} // namespace landlord
