#pragma once

#include "DownManager/DownManager.h"
#include "PublicSrc/UserService.h"
#include "engine/ui/ListView.h"
#include "hall/HallHeader.h"

struct tagGameConfig;

namespace hall {

class GameList;

/// The hall's main screen: a tile for each game, which downloads its package or opens its lobby. On entering it asks
/// for the player's level and then offers the sign-in reward and, once a run, the activity page.
class Plazz : public HallHeader {
public:
    static constexpr int kTagGameList = 49;

    static std::shared_ptr<engine::Scene> createScene();

    /// Whether the pop-ups that open by themselves have had their turn.
    bool hasGreeted() const { return m_greeted; }

    // For layouts that offer these controls
    static void ReturnEventWithShare();
    static void weixinConfig();

protected:
    void init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    // The games
    void initOneListByKind(const tagGameConfig& game);
    void turnPage(int pages);
    void showArrows();
    void onTileTapped(GameList& tile, const tagGameConfig& game);
    GameList* tileOf(int kind) const;
    float GetScrollViewPercent() const;
    void listenToDownloads();
    void notifyDownRefresh(const DownloadProgress& progress);
    static void onTaskSuccess(int kind);
    static void onDecompressSuccess(int kind);
    void onDecompressFail(int kind, DownManager::Failure failure);

    // Arriving
    void sendPacketWithUserLevelInfo();
    void LevelInfo(wire::Reader in);
    void greetWhenLineIsFree();
    void greet();

    engine::ui::ListView* m_games = nullptr;
    LoginConnection m_levelQuery;
    bool m_greeted = false;
};

} // namespace hall
