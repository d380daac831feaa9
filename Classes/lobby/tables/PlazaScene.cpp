/*
 * Connects a table game's lobby to the network, the table manager and the scene manager. init
 * builds the PlazaLayer, and the handlers are registered only once the transition has finished.
 * From then on, logon results and table changes are turned into calls on that layer. The way out
 * is either another scene taking over or backToPlazz, which tears down the connections and the
 * game's resources itself.
 */
#include "lobby/tables/PlazaScene.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "DataMgrSrc/TableMgr.h"
#include "core/AudioMgr.h"
#include "core/SceneMgr.h"
#include "engine/Director.h"
#include "lobby/tables/PlazaLayer.h"

using namespace engine;

namespace lobby {
namespace {

void sendGameOption()
{
    NetworkMgr::getInstance().sendGameOption();
}

} // namespace

UIResourceList PlazaScene::uiAsynLoadResource()
{
    return {tagUIResourceParam::sheet("plaza/plaza")};
}

GameRow PlazaScene::rowFor(const PlazaTraits& traits)
{
    GameRow row{.kind = traits.kind, .lobby = {.create = [&traits] { return make<PlazaScene>(traits); }}};
    // Managed lobbies name their sheets so that the scene manager can load them first; the others
    // only choose a transition.
    if (traits.managedScenes) {
        row.lobby.resources = uiAsynLoadResource;
        row.subSystemScale = false;
    } else {
        row.lobby.change = SceneChange::ProgressOutIn;
    }
    row.hostBackKey = traits.backKey != PlazaBackKey::None;
    return row;
}

void PlazaScene::init()
{
    HallDataMgr::getInstance().toSubSystemScale();
    setSize(kDesignSize);
    // Runs before the layer is built, so that the layer can already use what it loads.
    if (m_traits.loadRes)
        m_traits.loadRes();
    m_layer = &add<PlazaLayer>(m_traits, *this);
}

void PlazaScene::onEnterTransitionDidFinish()
{
    auto& network = NetworkMgr::getInstance();
    keepOnStage(TableMgr::getInstance().setCallback([this](const TableChange& change) { onTableMsgCallBack(change); }));
    keepOnStage(handleRoomLogon(*this, [this] { onLogonFinished(); }));
    keepOnStage(
        network.registeruserfunction(UserServiceSub::LevelInfo, [this](wire::Reader in) { m_layer->levelchange(in); }));
    keepOnStage(network.registeruserfunction(UserServiceSub::LevelUpgrade,
                                             [this](wire::Reader in) { m_layer->scorechange(in); }));
    // Sent after the level handlers are registered, so that the answer finds them.
    sendPacketWithUserLevelInfo(m_traits.levelQuery);
    if (m_traits.music)
        AudioMgr::getInstance().playBackgroudAudio(true, m_traits.music);
    // Seats may have changed during the transition, while nobody listened.
    m_layer->refreshCurrentTableInfo();
}

void PlazaScene::onExit()
{
    // A lobby that takes this one's place has found the sheets loaded, and goes on using them.
    if (!m_backToPlazz && !dynamic_cast<const PlazaScene*>(director().topScene()))
        releaseResources();
}

bool PlazaScene::uiMsg(UIMsgClass msgClass, int code, const std::any&)
{
    if (msgClass == UIMsgClass::Plaza && PlazaMsg(code) == PlazaMsg::EnterGameScene && m_traits.entersGameOnMessage)
        SceneMgr::getInstance().transitionScene(sceneKey(m_traits.kind, kGameSceneTag));
    // Messages that are not acted on are reported as handled too.
    return true;
}

void PlazaScene::onLogonFinished()
{
    resendTablePassword();
    // A player who already has a seat does not get the table list.
    if (isStanding())
        m_layer->showTableList(true);
    HallDataMgr::getInstance().closePopLayer();
    if (!isAwaitedAtTable())
        return;
    // With managed scenes the option request is handed to the preloader as a callback; otherwise
    // it goes out at once.
    if (m_traits.managedScenes)
        SceneMgr::getInstance().preloaderScene(m_traits.kind, kGameSceneTag, sendGameOption);
    else
        sendGameOption();
}

void PlazaScene::onTableMsgCallBack(const TableChange& change)
{
    if (m_reEnter)
        return;
    // Grouped rebuilds the whole list, while other codes refresh just the table they name.
    if (change.code == enTableCode::Grouped)
        m_layer->refreshTableList();
    else
        m_layer->refreshTableInfo(change.table);
}

void PlazaScene::backToPlazz()
{
    // Set before the fade, so that onExit does not release the sheets a second time.
    m_backToPlazz = true;
    GameDataMgr::getInstance().setEnterNormalRoom(false);
    leaveRoom();
    NetworkMgr::getInstance().Disconnect(Data_Load);

    // The plaza is built after all this, so that it finds none of the game's files.
    releaseResources();
    purgeCaches();
    removeGameFolders();
    HallDataMgr::getInstance().gameKind = kNoGameKind;
    AudioMgr::getInstance().playGeneralBackgroudAudio(true);
    fadeTo(GameTable::getInstance().createPlazaScene());
}

void PlazaScene::releaseResources()
{
    // Without managed scenes the sheets were not requested through the scene manager, so there is
    // nothing to give back to it.
    if (m_traits.managedScenes)
        SceneMgr::getInstance().doUISceneResourceRelease(uiAsynLoadResource());
}

} // namespace lobby
