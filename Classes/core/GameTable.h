#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/UIResource.h"

namespace engine {
class Scene;
}

/// Builds a scene, or gives null when it cannot.
using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

// The tags of a game's three scenes. The scene manager's keys are "<tag>_<kind>".
inline constexpr char kPlazaSceneTag[] = "PLAZA_SCENE";
inline constexpr char kGameSceneTag[] = "GAME_SCENE";
inline constexpr char kTempSceneTag[] = "TEMP_SCENE";

std::string sceneKey(int kind, const std::string& tag);

/// How a scene comes on stage.
enum class SceneChange {
    /// Through the scene manager, under its key, with its preloads and transition.
    Managed,
    Direct,
    /// 0.3 s.
    Fade,
    /// 0.25 s.
    ProgressOutIn,
};

/// One of a game's scenes. Without a factory the game has no such scene.
struct SceneEntry {
    SceneFactory create;
    SceneChange change = SceneChange::Managed;
    /// What the scene manager loads first; may be empty.
    std::function<std::vector<tagUIResourceParam>()> resources;
};

/// All that the core and the hall know about one game.
struct GameRow {
    int kind = -1;
    /// The package folder, like "RXBRNN/", that the launcher puts at the front of the search paths; or empty.
    std::string folder;
    /// Whatever else the launcher must do before it builds the lobby; may be empty.
    std::function<void()> prepareLobby;

    SceneEntry lobby;
    SceneEntry table;
    /// Shown between two tables, and while an anti-cheat room finds one.
    SceneEntry waiting;

    /// The launcher switches to the games' design resolution.
    bool subSystemScale = true;
    /// The host's back key goes to the back-key handler instead of ending the application.
    bool hostBackKey = false;
    /// The own user record sets the gold even when the lobby has recorded no entered room.
    bool takesGoldWithoutRoom = false;
    /// Standing up always leaves the game, also during a change of desk.
    bool alwaysLeavesOnStandUp = false;
    /// Sitting down asks for the game only once, until the lobby clears `HallDataMgr::gameOptionSent`.
    bool asksForGameOnce = false;
};

/// The games by kind, and the hall's two scenes: how the layers below open the screens above them. The application
/// fills it at launch.
class GameTable {
public:
    /// The tag of the login layer in its scene.
    static constexpr int kLoginLayerTag = 10;

    static GameTable& getInstance();

    /// Replaces any row of the same kind.
    void add(GameRow row);
    const std::map<int, GameRow>& rows() const { return m_rows; }
    /// Null for a kind without a row.
    const GameRow* find(int kind) const;
    /// The same, but a row without scenes for an unknown kind.
    const GameRow& rowOf(int kind) const;
    /// The scene that the scene manager controls under that key, or null.
    const SceneEntry* findScene(const std::string& key) const;

    /// The launcher's last step: resource folder, design resolution and the lobby. False, with nothing changed, for a
    /// kind without a lobby.
    bool openLobby(int kind) const;
    /// Brings the kind's table scene on stage.
    void openTable(int kind) const;
    /// Replaces every scene by a new login scene. No game runs afterwards.
    void openLogin(SceneChange change) const;
    bool isLoginShown() const;

    SceneFactory createLoginScene;
    SceneFactory createPlazaScene;

private:
    std::map<int, GameRow> m_rows;
    const GameRow m_unknownGame{};
};
