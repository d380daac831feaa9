#include "hall/Plazz.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/BackKey.h"
#include "core/WeixinConfig.h"
#include "engine/Files.h"
#include "engine/ui/Ui.h"
#include "hall/GameList.h"
#include "hall/Launcher.h"
#include "hall/Reward.h"
#include "hall/Screens.h"
#include "hall/Task.h"
#include "hall/WebNotice.h"

#include <cmath>

namespace hall {

using namespace engine;

namespace {

constexpr char kGreetTimer[] = "greet";
/// How long the level reply is waited for.
constexpr float kLevelPatience = 2;
/// An upgrade may follow the level reply on the same connection.
constexpr float kLevelCloseDelay = 0.05f;
/// The arrows move the list by four tiles. The list's end space, half of what four tiles and their three gaps leave
/// of its width, lets each page rest on four whole tiles with nothing of their neighbours at the edges.
constexpr float kPageWidth = 4 * (257 + 25);
constexpr float kPageSeconds = 0.3f;

/// What the plazas of one run remember.
struct PlazaMemory {
    bool m_IsCreateWebNotice = false;
};

} // namespace

std::shared_ptr<Scene> Plazz::createScene()
{
    return sceneOf(make<Plazz>());
}

void Plazz::init()
{
    buildHeader("plazz/PlazzScene.csb", {135, 32});
    ui::onClick(sceneNode(), "task_btn", [this] { openPage(*this, &Task::popTask); });
    BackKey::getInstance().attach(*this, [] { askToQuit(); });

    m_games = &ui::get<ui::ListView>(sceneNode(), kTagGameList);
    for (const tagGameConfig& game : GameConfigMgr::getInstance().games())
        initOneListByKind(game);
    for (const auto& [name, pages] : {std::pair("games_previous", -1), std::pair("games_next", 1)})
        ui::onClick(sceneNode(), name, [this, pages] { turnPage(pages); });
    showArrows();
    schedule("arrows", 0, [this] { showArrows(); });
}

void Plazz::turnPage(int pages)
{
    // To the start of the next page, also when a drag has left the list between two, or the end has.
    constexpr float kNearlyWhole = 0.01f;
    const float at = m_games->offset() / kPageWidth;
    const float page = pages > 0 ? std::floor(at + kNearlyWhole) + 1 : std::ceil(at - kNearlyWhole) - 1;
    m_games->scrollTo(page * kPageWidth, kPageSeconds);
}

/// An arrow is lit while there is more of the list on its side.
void Plazz::showArrows()
{
    constexpr float kEnd = 1;
    ui::get<ui::Button>(sceneNode(), "games_previous").setActive(m_games->offset() > kEnd);
    ui::get<ui::Button>(sceneNode(), "games_next").setActive(m_games->offset() < m_games->maxOffset() - kEnd);
}

void Plazz::onEnter()
{
    auto& network = NetworkMgr::getInstance();
    keepOnStage(network.registeruserfunction(UserServiceSub::LevelInfo, std::bind_front(&Plazz::LevelInfo, this)));
    keepOnStage(
        network.registeruserfunction(UserServiceSub::LevelUpgrade, std::bind_front(&Plazz::LevelUpgrade, this)));
    keepOnStage(events().listen(qvNd_Download_Update, std::bind_front(&Plazz::notifyDownRefresh, this)));
}

void Plazz::onEnterTransitionDidFinish()
{
    HallHeader::onEnterTransitionDidFinish();
    // Only now has the list its final width.
    m_games->scrollTo(m_games->maxOffset() * HallDataMgr::getInstance().plazaScrollPercent / 100);
    leaveGame();
    listenToDownloads();
    if (HallDataMgr::getInstance().loginType == LoginType::Visitor)
        return greet();
    sendPacketWithUserLevelInfo();
}

void Plazz::initOneListByKind(const tagGameConfig& game)
{
    auto& tile = m_games->addItem<GameList>(game.kind);
    tile.onClick([this, &tile, game] { onTileTapped(tile, game); });
}

void Plazz::onTileTapped(GameList& tile, const tagGameConfig& game)
{
    if (!game.active)
        return showHint("游戏暂未开通");
    HallDataMgr::getInstance().plazaScrollPercent = GetScrollViewPercent();
    auto& downloads = DownManager::getInstance();
    if (downloads.getDownInfo(game.kind)) {
        tile.setState(DownLoadInfo::State::Installed);
        return loadingGame(game.kind);
    }
    downloads.createTaskforDown(game.subpath, files().writablePath(), game.kind);
    tile.setState(DownLoadInfo::State::Downloading);
    tile.addProgress();
}

GameList* Plazz::tileOf(int kind) const
{
    return m_games->content().child<GameList>(GameList::nameOf(kind));
}

float Plazz::GetScrollViewPercent() const
{
    const float range = m_games->maxOffset();
    return range > 0 ? std::abs(m_games->offset() / range * 100) : 100;
}

void Plazz::listenToDownloads()
{
    auto& downloads = DownManager::getInstance();
    keepOnStage(downloads.downloadFinished.set(onTaskSuccess));
    keepOnStage(downloads.unpacked.set(onDecompressSuccess));
    keepOnStage(downloads.downloadFailed.set(std::bind_front(&Plazz::onDecompressFail, this)));
    keepOnStage(downloads.unpackFailed.set(std::bind_front(&Plazz::onDecompressFail, this)));
}

void Plazz::notifyDownRefresh(const DownloadProgress& progress)
{
    GameList* tile = tileOf(progress.kind);
    if (!tile)
        return;
    const int percent = static_cast<int>(progress.percent);
    if (percent == 100) {
        tile->removeProgress();
        tile->setState(DownLoadInfo::State::Installed);
    } else if (Progress* overlay = tile->progress()) {
        overlay->updatePercent(percent);
    }
}

void Plazz::onTaskSuccess(int)
{
    if (HallDataMgr::getInstance().gameKind == kNoGameKind)
        showWait("正在加载资源...");
}

void Plazz::onDecompressSuccess(int kind)
{
    closeWait();
    loadingGame(kind);
}

void Plazz::onDecompressFail(int kind, DownManager::Failure failure)
{
    showMessage("", failure == DownManager::Failure::DiskFull ? "资源加载失败\n磁盘空间不足" : "资源加载失败");
    if (GameList* tile = tileOf(kind)) {
        tile->removeProgress();
        tile->setState(DownLoadInfo::State::None);
    }
}

void Plazz::sendPacketWithUserLevelInfo()
{
    NetworkMgr::getInstance().sendUserService(UserServiceSub::QueryLevel, deviceRequest());
    m_levelQuery = LoginConnection::current();
    scheduleOnce(kGreetTimer, kLevelPatience, [this] { greetWhenLineIsFree(); });
}

void Plazz::LevelInfo(wire::Reader in)
{
    const auto level = tagLevelInfo::decode(in);
    if (!level)
        return;
    HallDataMgr::getInstance().levelInfo = *level;
    scheduleOnce(kGreetTimer, kLevelCloseDelay, [this, answered = LoginConnection::current()] {
        answered.close();
        greetWhenLineIsFree();
    });
}

void Plazz::greetWhenLineIsFree()
{
    // The sign-in query would cut off a request that the player has made meanwhile.
    if (LoginConnection::current().isOpen() && !m_levelQuery.isOpen())
        scheduleOnce(kGreetTimer, kLevelPatience, [this] { greetWhenLineIsFree(); });
    else
        greet();
}

void Plazz::greet()
{
    if (std::exchange(m_greeted, true) || HallDataMgr::getInstance().gameKind != kNoGameKind)
        return;
    Reward::openIfUnsigned(*this);
    if (!std::exchange(service<PlazaMemory>().m_IsCreateWebNotice, true))
        popUp<WebNotice>(*this);
}

void Plazz::ReturnEventWithShare()
{
    askToQuit("您确认要退出游戏么？");
}

void Plazz::weixinConfig()
{
    ::weixinConfig(HallDataMgr::getInstance().gameId);
}

} // namespace hall
