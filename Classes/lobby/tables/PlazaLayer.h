#pragma once

#include "core/UIBase.h"
#include "engine/ui/Widget.h"
#include "lobby/tables/PasswdLayer.h"

namespace lobby {

class LobbyFrame;
class PlazaScene;
class RoomListLayer;
class TableListLayer;

/// The screen of a table game's lobby: the room list and, once a room is entered, its table list. It turns the
/// player's choices into requests.
class PlazaLayer : public UILayer {
public:
    /// The tags of the buttons that it can answer. Only return, fast enter and lock table are in the layout; the header
    /// bar has its own buttons for most of the others.
    enum class Button {
        Return = 101,
        Task = 102,
        Bank = 103,
        FreezeTables = 104,
        Help = 105,
        Settings = 106,
        Shop = 108,
        Level = 109,
        FastEnter = 111,
        LockTable = 112,
    };

    PlazaLayer(const PlazaTraits& traits, PlazaScene& scene) : m_traits(traits), m_scene(scene) {}

    bool uiMsg(UIMsgClass msgClass, int code, const std::any& data = {}) override;
    void touchEvent(Button button, engine::ui::TouchPhase phase);
    void enterGameScene();

    /// In an anti-cheat room this shows the anti-cheat panel instead, and the refreshes do nothing.
    void showTableList(bool show);
    void refreshTableList();
    void refreshCurrentTableInfo();
    void refreshTableInfo(TableId table);

    void levelchange(wire::Reader in);
    void scorechange(wire::Reader in);

protected:
    void init() override;
    void onEnter() override;

private:
    void initPlazeLayout();
    void bind(engine::Node& root, const char* name, Button button);
    void press(Button button);
    void goBack();
    void onBackKey();
    void openBank();
    void openSettings();
    void fastEnter();
    void showLevelInfo(bool show);
    void chooseRoom(const tagGameServer& room);
    void chooseSeat(const SeatChoice& seat);
    void askPassword(const char* notice, PasswdLayer::emPasswdType purpose);

    const PlazaTraits& m_traits;
    PlazaScene& m_scene;
    LobbyFrame* m_header = nullptr;
    engine::Node* m_tableMenu = nullptr;
    RoomListLayer* m_roomList = nullptr;
    TableListLayer* m_tableList = nullptr;
    PasswdLayer* m_passwordPrompt = nullptr;
    engine::Ref<> m_antiCheatPanel;
    bool m_tableListShown = false;
};

} // namespace lobby
