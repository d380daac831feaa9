/*
 * Shows a card for each room of the current game and takes the player from a tap to the step after
 * the logon. A tap remembers the room, connects and sends the login, with a password prompt in
 * between if the room needs one. The end of the logon then runs the game's next step, rejoins a
 * game or closes the pop-up. The remembered room and gameOptionSent live in HallDataMgr and so
 * outlast this screen.
 */
#include "lobby/rooms/RoomLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/AudioMgr.h"
#include "core/BackKey.h"
#include "engine/Audio.h"
#include "lobby/LobbyFrame.h"
#include "lobby/rooms/RoomArrangement.h"
#include "lobby/rooms/RoomCard.h"

using namespace engine;

namespace lobby {
namespace {

void connectRoom()
{
    const RoomSettings& room = HallDataMgr::getInstance().room;
    NetworkMgr::getInstance().doConnect(room.address, room.port, Data_Room);
}

} // namespace

GameRow roomListRow(int kind, std::string folder, SceneFactory createRoomList)
{
    return {.kind = kind, .folder = std::move(folder), .lobby = {std::move(createRoomList), SceneChange::Fade}};
}

void sitAtSharedTable()
{
    constexpr Chair kAnyChairOfHundred = 100;
    NetworkMgr::getInstance().sendSitDown(0, kAnyChairOfHundred, HallDataMgr::getInstance().password);
}

void sitAtRandom()
{
    GameDataMgr::getInstance().randomSit();
}

void RoomLayer::init()
{
    auto& data = HallDataMgr::getInstance();
    data.bankRoute = BankRoute::Hall;
    // Lets rejoinGame ask again on each new visit to this list.
    data.gameOptionSent = false;

    Node& content = add<LobbyFrame>().content();
    addButton(content, kReturnButtonName, m_traits.returnButton, [this] { returnToPlaza(); });
    std::vector<std::shared_ptr<Node>> cards;
    for (size_t index = 0; index < data.gameRooms.size(); ++index)
        cards.push_back(roominitwithinfo(index));
    arrangeRooms(content, m_traits.list, cards);

    if (m_traits.loadRes)
        m_traits.loadRes();
    if (m_traits.music)
        AudioMgr::getInstance().playBackgroudAudio(true, m_traits.music);
    // The first answer may come while the screen is still sliding in.
    keepOnStage(handleOnlineCounts([this] { updateOnlineShow(); }));
    startOnlinePolling();
}

void RoomLayer::onEnterTransitionDidFinish()
{
    sendPacketWithUserLevelInfo(m_traits.levelQuery);
    keepOnStage(handleRoomLogon(*this, [this] { onLogonFinished(); }));
    if (m_traits.takesBackKey)
        keepOnStage(BackKey::getInstance().push([this] { returnToPlaza(); }));
}

// The card's click keeps the index and not the room, so gameRooms must keep its order while the
// cards are shown. m_cards holds plain pointers and does not keep the cards alive.
std::shared_ptr<RoomCard> RoomLayer::roominitwithinfo(size_t index)
{
    auto card = make<RoomCard>(m_traits.card, HallDataMgr::getInstance().gameRooms[index]);
    card->setName("room_" + std::to_string(index));
    card->onClick([this, index] { chooseRoom(index); });
    m_cards.push_back(card.get());
    return card;
}

void RoomLayer::startOnlinePolling()
{
    const OnlinePolling& online = m_traits.online;
    // Zero means at once, an empty value means no first request; the second test is for presence,
    // not for a number.
    if (online.first == 0.f)
        sendOnline();
    else if (online.first)
        after(*online.first, sendOnline);
    if (online.interval)
        schedule("updateonline", *online.interval, sendOnline);
}

void RoomLayer::updateOnlineShow()
{
    for (RoomCard* card : m_cards)
        card->updateOnlineShow(m_traits.online.showsFirstCount);
}

void RoomLayer::chooseRoom(size_t index)
{
    const tagGameServer& room = *HallDataMgr::getInstance().gameRooms[index];
    // connectRoom takes address and port from HallDataMgr's room, so the choice has to be
    // remembered before connecting.
    rememberRoom(room);
    if (m_traits.enteredRoom == EnteredRoom::Index)
        GameDataMgr::getInstance().setEnterRoom(static_cast<int>(index));
    if (m_traits.connectsLate)
        audio().playEffect("sound_res/enter.wav");
    else
        connectRoom();

    // The login now waits for the prompt. Returning here also skips ServerIdUnlessPassword,
    // whereas Index has been set above in either case.
    if (room.hasPassword())
        return roompassinit();
    sendRoomLogin({});
    if (m_traits.enteredRoom == EnteredRoom::ServerIdUnlessPassword)
        GameDataMgr::getInstance().setEnterRoom(room.serverId);
}

void RoomLayer::roompassinit()
{
    add<PasswordPrompt>(m_traits.prompt, kRoomPassword, [this](const std::string& typed) { sendRoomLogin(typed); });
}

void RoomLayer::sendRoomLogin(const std::string& roomPassword)
{
    auto& data = HallDataMgr::getInstance();
    // With connectsLate the connection is opened only now, and it has to come before the login
    // that uses it.
    if (m_traits.connectsLate)
        connectRoom();
    data.room.password = roomPassword;
    NetworkMgr::getInstance().sendRoomLogin(roomPassword, std::nullopt, m_traits.clientVersion);
    data.AddpopLayer("", "正在进入房间。。。。", ModeType::WaitText);
}

void RoomLayer::onLogonFinished()
{
    if (m_traits.rejoin == Rejoin::Never)
        return m_traits.afterLogon();

    resendTablePassword();
    // A player who is neither standing nor awaited stays on this list, with the pop-up closed.
    if (isStanding())
        m_traits.afterLogon();
    else if (isAwaitedAtTable())
        rejoinGame();
    else
        HallDataMgr::getInstance().closePopLayer();
}

void RoomLayer::rejoinGame()
{
    // A reference, so that Once sets the shared flag; UnlessAsked only reads it, and Always asks
    // whatever it says.
    bool& asked = HallDataMgr::getInstance().gameOptionSent;
    if (m_traits.rejoin == Rejoin::Always || !asked)
        NetworkMgr::getInstance().sendGameOption();
    if (m_traits.rejoin == Rejoin::Once)
        asked = true;
}

// Sets the entered index back to -1, frees the caches and brings back the menu music, each only if
// the traits call for it. Data_Load is disconnected, but the room connection is not touched here.
void RoomLayer::returnToPlaza()
{
    if (m_traits.enteredRoom == EnteredRoom::Index)
        GameDataMgr::getInstance().setEnterRoom(-1);
    if (m_traits.freeCaches)
        m_traits.freeCaches();
    removeGameFolders();
    NetworkMgr::getInstance().Disconnect(Data_Load);
    if (m_traits.clearsKind)
        HallDataMgr::getInstance().gameKind = kNoGameKind;
    fadeTo(GameTable::getInstance().createPlazaScene());
    if (m_traits.music)
        AudioMgr::getInstance().playBackgroudAudio(true, "sound_res/menuBGMMono.mp3");
}

} // namespace lobby
