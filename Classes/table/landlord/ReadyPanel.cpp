/*
 * Shows the buttons between rounds and switches them together. `show` treats all buttons in
 * `m_readyButtons` alike, so one added later needs no further handling.
 */
#include "table/landlord/ReadyPanel.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "core/CUtilEx.h"
#include "engine/ui/Layout.h"
#include "table/TableMessages.h"

namespace landlord {

namespace ui = engine::ui;

ReadyPanel::ReadyPanel(engine::Node& root, std::function<void()> ready, std::function<void()> changeTable)
    : m_panel(ui::get(root, "pregame_control")), m_changeTable(ui::get<ui::Button>(m_panel, "chtable_btn")),
      m_antiCheat(GameDataMgr::getInstance().getEnterAntiCheat())
{
    addReadyButton("ready_btn", std::move(ready));
    table::onButton(m_panel, "chtable_btn", std::move(changeTable));
    // Where no change of table is offered, the ready button takes that button's place. `front` is
    // the button added just above, so this has to follow `addReadyButton`.
    if (m_antiCheat)
        m_readyButtons.front()->setPosition(m_changeTable.position());
}

void ReadyPanel::addReadyButton(std::string_view name, std::function<void()> action)
{
    table::onButton(m_panel, name, std::move(action));
    m_readyButtons.push_back(&ui::get<ui::Button>(m_panel, name));
}

void ReadyPanel::show(bool offered)
{
    m_panel.setVisible(true);
    for (ui::Button* button : m_readyButtons)
        CUtilEx::enableBtn(button, offered, !offered);
    CUtilEx::enableBtn(&m_changeTable, offered && !m_antiCheat, m_antiCheat);
}

} // namespace landlord
