#pragma once

#include "lobby/Navigation.h"
#include "lobby/RoomRequests.h"

class UILayer;

namespace lobby {

/// The codes of the lobby's messages, class `UIMsgClass::Plaza`.
enum class PlazaMsg {
    /// With the `RoomPtr`.
    RoomChosen = 103,
    /// With a `SeatChoice`.
    SeatChosen = 104,
    EnterGameScene = 105,
    TableTapped = 107,
    PanelClosed = 108,
};

struct SeatChoice {
    TableId table = kNoTable;
    Chair chair = kNoChair;
};

struct RoomItemStyle {
    float listY = 140;
    /// Before the names of the cards' pictures: nothing for the frames of the plaza sheet.
    const char* pictureFolder = "";
    /// The title and two of the texts stand where the code puts them, not where the layout does.
    bool rearranged = false;
    bool pollsOnline = false;
    /// A card shows at least as many players as the client knows of.
    bool countsKnownUsers = false;
};

struct TableItemStyle {
    /// The seats of "plaza/TableItem.csb".
    int seatSlots = 3;
    /// 1 or 2; a page has three rows.
    int columns = 2;
    /// Of the area in which taps on seats count.
    float touchWidth = 1136;
    /// The shape of the heads.
    const char* seatPicture = "desk_noBody.png";
    /// The seats keep the layout's picture, and a swipe cannot start on one.
    bool seatsAsLaidOut = false;
    /// In place of the layout's.
    std::optional<float> readyMarkY = -5;
    engine::Color nameColor = engine::kGreen;
};

enum class PlazaBackKey { None, ToHall, LikeReturnButton };

/// All that sets one table game's lobby apart from the other three.
struct PlazaTraits {
    int kind = 0;
    RoomItemStyle rooms;
    TableItemStyle tables;
    /// Runs when the scene is built; optional.
    void (*loadRes)() = nullptr;
    /// Replaces the hall's music; optional.
    const char* music = nullptr;
    LevelQuery levelQuery = LevelQuery::Always;
    /// The lobby and the table come through the scene manager, which loads their sheets first.
    bool managedScenes = true;
    /// The lobby's message `EnterGameScene` is obeyed.
    bool entersGameOnMessage = false;
    /// The task and bank buttons ask the scene manager for their scenes.
    bool hasTaskAndBankScenes = false;

    /// The layout's "back_btn" serves, instead of the hall's return button.
    bool usesLayoutReturnButton = false;
    PlazaBackKey backKey = PlazaBackKey::None;
    const char* lockNotice = "请输入密码进入桌子。";
    bool promptClicks = false;
    /// The password prompt shows the last text again.
    bool promptKeepsText = false;

    /// The game's own panels. Only the help scene is optional.
    std::shared_ptr<engine::Node> (*createAntiCheatLayer)() = nullptr;
    ScenePtr (*createHelpScene)() = nullptr;
    /// Shows the settings panel over the lobby, to which it sends `PlazaMsg::PanelClosed`.
    void (*showSettings)(UILayer& lobby) = nullptr;
};

} // namespace lobby
