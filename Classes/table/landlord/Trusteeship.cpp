/*
 * Holds at most one open question, as a panel and the callback that answers it for the player. The
 * overlay's visibility is itself the on/off state, so no separate flag has to be kept in step.
 */
#include "table/landlord/Trusteeship.h"

#include "engine/ui/Ui.h"

namespace landlord {

namespace ui = engine::ui;

Trusteeship::Trusteeship(engine::Node& root) : m_overlay(ui::get(root, "tru_control"))
{
    ui::onClick(m_overlay, [this] { gameTrusteeship(false); });
    ui::onClick(root, "tru_btn", [this] { gameTrusteeship(!isOn()); });
}

void Trusteeship::gameTrusteeship(bool on)
{
    m_overlay.setVisible(on);
    if (!on || !m_answerForPlayer)
        return;
    // Copied because closeQuestion() empties the member. Closing comes before the call, so a
    // question that the answer itself opens is not wiped.
    const auto answer = m_answerForPlayer;
    closeQuestion();
    answer();
}

void Trusteeship::offer(engine::Node& panel, std::function<void()> answerForPlayer)
{
    closeQuestion();
    m_panel = &panel;
    m_answerForPlayer = std::move(answerForPlayer);
    panel.setVisible(true);
}

void Trusteeship::ask(engine::Node& panel, std::function<void()> answerForPlayer)
{
    offer(panel, std::move(answerForPlayer));
    // Leaves the overlay as it is, but answers at once when it is already showing.
    gameTrusteeship(isOn());
}

void Trusteeship::closeQuestion()
{
    if (m_panel)
        m_panel->setVisible(false);
    m_panel = nullptr;
    m_answerForPlayer = nullptr;
}

} // namespace landlord
