#pragma once

#include "table/betting/wheel/BankerPanel.h"
#include "table/betting/wheel/LogoBar.h"
#include "table/betting/wheel/LogoWheel.h"
#include "table/betting/wheel/OwnPanel.h"
#include "table/betting/wheel/SlidingPanels.h"
#include "table/betting/wheel/UserListLayer.h"

namespace table::wheel {

/// What a table decides for its board.
struct BoardTraits {
    LogoBar::SendBet sendBet;
    /// Called when the light stops.
    std::function<void()> sendInsureInfo;
    SlidingPanels::Lead lead = SlidingPanels::Lead::WayDone;
};

/// The eight-logo screen "studioUi/gameLayer.json" with all its panels. Its table feeds it the server's messages and
/// gives the remaining buttons their work.
class LogoBoard : public engine::Layer {
public:
    LogoBoard(const TableState& table, BoardTraits traits);

    engine::Node& layout() const { return m_layout; }
    BankerPanel& bankerPanel() { return m_bankerPanel; }
    LogoBar& bar() { return m_bar; }
    OwnPanel& ownPanel() { return m_ownPanel; }
    SlidingPanels& panels() const { return m_panels; }
    LogoWheel& wheel() const { return m_wheel; }

    /// Sets music, tip and buttons for a phase.
    void changeStateUi(betting::Phase phase);
    void onGameRecord(const Records& records);
    void addRecord(int logo);
    /// For a user whom the table's users have just tracked.
    void onUserTracked(const UserPtr& user);
    void openUserList();

private:
    void init() override;
    void onLightStopped();
    void updateRecord() const;
    void showTip(const char* picture) const;

    const TableState& m_table;
    const BoardTraits m_traits;
    engine::Node& m_layout;
    BankerPanel m_bankerPanel;
    LogoBar m_bar;
    OwnPanel m_ownPanel;
    SlidingPanels& m_panels;
    LogoWheel& m_wheel;
    engine::Ref<UserListLayer> m_userList;
    Records m_records{};
};

} // namespace table::wheel
