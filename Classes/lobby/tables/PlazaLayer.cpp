/*
 * Drives a table game's lobby screen, which switches between a room list and a table list inside
 * one shared header frame. Buttons arrive through touchEvent and press, while the lists and panels
 * report through uiMsg. Choosing a room or seat first records it in GameDataMgr, then either sends
 * the request or opens the password prompt, which sends it later. The flags in GameDataMgr for the
 * normal and the anti-cheat room outlive this layer and decide which view appears.
 */
#include "lobby/tables/PlazaLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "DataMgrSrc/TableMgr.h"
#include "core/AudioMgr.h"
#include "core/BackKey.h"
#include "core/SceneMgr.h"
#include "engine/Director.h"
#include "engine/ui/Ui.h"
#include "lobby/Controls.h"
#include "lobby/LobbyFrame.h"
#include "lobby/tables/LevelPopup.h"
#include "lobby/tables/PlazaScene.h"
#include "lobby/tables/RoomListLayer.h"
#include "lobby/tables/TableListLayer.h"

using namespace engine;

namespace lobby {
namespace {

using Purpose = PasswdLayer::emPasswdType;

constexpr int kTagLevelPopup = 110;
constexpr int kPromptZOrder = 1;

HallDataMgr& data()
{
    return HallDataMgr::getInstance();
}

GameDataMgr& game()
{
    return GameDataMgr::getInstance();
}

} // namespace

void PlazaLayer::init()
{
    // The header comes first because both lists and the layout are added to its content node.
    m_header = &add<LobbyFrame>();
    m_roomList =
        &m_header->content().addAt<RoomListLayer>({.position = {68, m_traits.rooms.listY}}, m_traits.rooms, *this);
    m_tableList = &m_header->content().addAt<TableListLayer>({.position = {0, 30}}, m_traits.tables, *this);
    initPlazeLayout();

    // Read before it is reset below: a flag still set means that the player comes back from a
    // table, so the table list opens again instead of the room list.
    const bool backFromGame = game().getEnterNormalRoom();
    game().setEnterNormalRoom(false);
    // Must be cleared before showTableList, which would otherwise put up the anti-cheat panel and
    // return.
    game().setEnterAntiCheat(false);
    if (backFromGame) {
        data().bankRoute = BankRoute::Room;
        showTableList(true);
        refreshTableList();
    } else {
        data().clearUserData();
        leaveRoom();
    }
}

void PlazaLayer::initPlazeLayout()
{
    Node& root = ui::addLayout(m_header->content(), "plaza/PlazaLayer.csb");
    m_tableMenu = &ui::get(root, "table_menu");
    m_tableMenu->setVisible(false);
    bind(root, kQuickEnterButtonName, Button::FastEnter);
    bind(root, kLockButtonName, Button::LockTable);

    Node& layoutReturn = ui::get(root, "back_btn");
    // Either the layout's button takes the name kReturnButtonName, or it is hidden and a new
    // button gets that name. The bind call below therefore finds the right one in both cases.
    if (m_traits.usesLayoutReturnButton) {
        layoutReturn.setName(kReturnButtonName);
    } else {
        layoutReturn.setVisible(false);
        addButton(root, kReturnButtonName, kHallReturnButton, {});
    }
    bind(root, kReturnButtonName, Button::Return);
}

void PlazaLayer::bind(Node& root, const char* name, Button button)
{
    auto& widget = ui::get<ui::Button>(root, name);
    widget.setTag(static_cast<int>(button));
    widget.onTouch([this, button](ui::TouchPhase phase) { touchEvent(button, phase); });
}

void PlazaLayer::onEnter()
{
    if (m_traits.backKey != PlazaBackKey::None)
        keepOnStage(BackKey::getInstance().push([this] { onBackKey(); }));
}

void PlazaLayer::touchEvent(Button button, ui::TouchPhase phase)
{
    // The level popup lasts as long as the button is held: Began shows it, moves are ignored, and
    // any other phase removes it. That is why press does nothing for Level.
    if (button == Button::Level && phase != ui::TouchPhase::Moved)
        showLevelInfo(phase == ui::TouchPhase::Began);
    if (phase != ui::TouchPhase::Ended)
        return;
    AudioMgr::getInstance().playClickAudio();
    press(button);
}

void PlazaLayer::press(Button button)
{
    switch (button) {
    case Button::Return:
        return goBack();
    case Button::Task:
        if (m_traits.hasTaskAndBankScenes)
            SceneMgr::getInstance().transitionScene(sceneKey(m_traits.kind, "TASK_SCENE"));
        return;
    case Button::Bank:
        return openBank();
    case Button::FreezeTables:
        // The table list stays disabled until a PanelClosed message reaches uiMsg.
        return m_tableList->enableTableList(false);
    case Button::Help:
        if (m_traits.createHelpScene)
            director().replaceScene(m_traits.createHelpScene(), {Transition::Kind::ProgressOutIn, 0.25f});
        return;
    case Button::Settings:
        return openSettings();
    case Button::Shop:
        data().AddpopLayer("提示", "商场暂未开放，敬请期待...", ModeType::Message);
        return;
    case Button::Level:
        return;
    case Button::FastEnter:
        return fastEnter();
    case Button::LockTable:
        return askPassword(m_traits.lockNotice, Purpose::LockTable);
    }
}

void PlazaLayer::goBack()
{
    // From the table list, return goes back one step to the room list; from the room list it
    // leaves for the plaza. showTableList does not set this flag in an anti-cheat room, so there
    // return leads straight to the plaza.
    if (!m_tableListShown)
        return m_scene.backToPlazz();
    showTableList(false);
    game().setEnterNormalRoom(false);
    game().setEnterRoom(-1);
    data().saveTablepass({});
    leaveRoom();
    NetworkMgr::getInstance().Disconnect(Data_Load);
}

void PlazaLayer::onBackKey()
{
    // ToHall skips the step back to the room list. It plays the click sound itself because the key
    // does not pass through touchEvent.
    if (m_traits.backKey == PlazaBackKey::LikeReturnButton)
        return goBack();
    AudioMgr::getInstance().playClickAudio();
    m_scene.backToPlazz();
}

void PlazaLayer::openBank()
{
    // Only a known room that does not play for gold blocks the bank. Without an entered room the
    // pointer is null and the bank scene may open.
    const RoomPtr room = game().getEnterNormalRoom() ? game().enteredRoom() : nullptr;
    if (room && !room->playsForGold())
        data().AddpopLayer("系统提示", "该房间禁止进行银行操作", ModeType::Message);
    else if (m_traits.hasTaskAndBankScenes)
        SceneMgr::getInstance().transitionScene(sceneKey(m_traits.kind, "BANK_SCENE"));
}

void PlazaLayer::openSettings()
{
    m_tableList->enableTableList(false);
    m_traits.showSettings(*this);
}

void PlazaLayer::fastEnter()
{
    // The route is Room once a room has been chosen or the player has come back from a table; with
    // any other route no seat is requested.
    if (!requireGold() || data().bankRoute != BankRoute::Room)
        return;
    data().AddpopLayer("提示", "", ModeType::Wait);
    game().setEnterNormalRoom(true);
    game().randomSit();
}

void PlazaLayer::showLevelInfo(bool show)
{
    // The tag finds the popup for removal and keeps a second one from being stacked on it.
    if (!show)
        removeChildByTag(kTagLevelPopup);
    else if (!child(kTagLevelPopup))
        addAt<LevelPopup>({.position = {300, 190}, .z = 2, .tag = kTagLevelPopup}, data().levelInfo);
}

bool PlazaLayer::uiMsg(UIMsgClass msgClass, int code, const std::any& payload)
{
    if (msgClass != UIMsgClass::Plaza)
        return false;
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing. A RoomPtr itself must not be null, as it is dereferenced below.
    const auto* room = std::any_cast<RoomPtr>(&payload);
    const auto* seat = std::any_cast<SeatChoice>(&payload);
    if (PlazaMsg(code) == PlazaMsg::RoomChosen && room)
        chooseRoom(**room);
    else if (PlazaMsg(code) == PlazaMsg::SeatChosen && seat)
        chooseSeat(*seat);
    else if (PlazaMsg(code) == PlazaMsg::PanelClosed)
        m_tableList->enableTableList(true);
    return true;
}

void PlazaLayer::enterGameScene()
{
    m_scene.uiMsg(UIMsgClass::Plaza, static_cast<int>(PlazaMsg::EnterGameScene));
}

void PlazaLayer::chooseRoom(const tagGameServer& room)
{
    rememberRoom(room);
    data().bankRoute = BankRoute::Room;
    game().connectRoom(room);
    // Set before the room is entered, because showTableList reads it after the logon to choose
    // between panel and table list.
    game().setEnterAntiCheat(room.isAntiCheat());
    if (room.isAntiCheat()) {
        // Clears a seat left over from an earlier choice, since none was picked for this room.
        game().setSitTable(kNoTable);
        game().setSitChair(kNoChair);
    }

    // With a password, entering is left to PasswdLayer::confirm, and cancelling there leaves the
    // room again.
    if (room.hasPassword())
        return askPassword("该房间已设置密码，请输入密码",
                           room.isAntiCheat() ? Purpose::AntiCheatRoom : Purpose::NormalRoom);
    game().enterRoom({});
    data().AddpopLayer("", "", ModeType::Wait);
}

void PlazaLayer::chooseSeat(const SeatChoice& seat)
{
    game().setEnterNormalRoom(true);
    // Stored before the lock check, because the password prompt reads table and chair back from
    // GameDataMgr when it sends the request.
    game().setSitTable(seat.table);
    game().setSitChair(seat.chair);
    const auto& tables = TableMgr::getInstance();
    if (!tables.isTableValid(seat.table))
        return;
    if (tables.isTableLocked(seat.table))
        return askPassword("该桌子已设置密码，请输入密码", Purpose::LockedTable);
    data().AddpopLayer("提示", "", ModeType::Wait);
    game().requestSitdown(seat.table, seat.chair);
}

void PlazaLayer::askPassword(const char* notice, Purpose purpose)
{
    // Created on first use and then reused, so notice and purpose have to be set on each call.
    if (!m_passwordPrompt)
        m_passwordPrompt = &addAt<PasswdLayer>({.z = kPromptZOrder}, m_traits);
    m_passwordPrompt->showPasswd(true);
    m_passwordPrompt->refreshNotice(notice, purpose);
}

void PlazaLayer::showTableList(bool show)
{
    // In an anti-cheat room the argument is ignored: the old panel is replaced by a new one, and
    // the lists and m_tableListShown stay as they are.
    if (game().getEnterAntiCheat()) {
        m_antiCheatPanel.remove();
        m_antiCheatPanel = addChild(m_traits.createAntiCheatLayer());
        return;
    }
    m_tableListShown = show;
    m_roomList->show(!show);
    m_header->hideUserInfo(show);
    m_tableList->showTableList(show);
    m_tableMenu->setVisible(show);
}

void PlazaLayer::refreshTableList()
{
    if (!game().getEnterAntiCheat())
        m_tableList->refreshTableList();
}

void PlazaLayer::refreshCurrentTableInfo()
{
    if (!game().getEnterAntiCheat())
        m_tableList->refreshCurrentPageInfo();
}

void PlazaLayer::refreshTableInfo(TableId table)
{
    if (!game().getEnterAntiCheat())
        m_tableList->refreshTableInfo(table);
}

void PlazaLayer::levelchange(wire::Reader in)
{
    m_header->LevelInfo(in);
}

// Receives the LevelUpgrade packet, whereas levelchange receives LevelInfo.
void PlazaLayer::scorechange(wire::Reader in)
{
    m_header->LevelUpgrade(in);
}

} // namespace lobby
