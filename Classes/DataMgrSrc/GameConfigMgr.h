#pragma once

#include <string>
#include <vector>

/// One game that the hall offers.
struct tagGameConfig {
    std::string name;
    int kind = -1;
    /// Open to players.
    bool active = false;
    /// Chairs per table.
    int player = 0;
    /// The address of the game's package.
    std::string subpath;
    std::vector<std::string> searchpath;
    bool haveTableList = false;
    /// Tables per page.
    int groupCount = 0;
    /// Game messages that arrive in the background are dropped.
    bool filterBackMsg = false;
};

/// The games of "public_res/game_config.json", in the file's order.
class GameConfigMgr {
public:
    static GameConfigMgr& getInstance();

    /// A missing or broken file gives no games.
    void loadConfig();

    const std::vector<tagGameConfig>& games() const { return m_games; }
    int getGameCount() const { return static_cast<int>(m_games.size()); }
    /// These two give null when there is no such entry.
    const tagGameConfig* getGameConfigByIdx(int index) const;
    const tagGameConfig* getGameConfigByKind(int kind) const;
    bool isGameActive(int kind) const;
    bool isGameInList(int kind) const { return getGameConfigByKind(kind) != nullptr; }

private:
    std::vector<tagGameConfig> m_games;
};
