/*
 * Keeps one row per game and uses it to bring that game's scenes on stage. Managed entries go to
 * the scene manager by kind and tag, and `findScene` leads from such a key back to the entry.
 * Other entries are built here and handed to the director with their transition.
 */
#include "core/GameTable.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/SceneMgr.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Runtime.h"

namespace {

constexpr char kPublicSheet[] = "public_res/public_res.plist";

engine::Transition transitionOf(SceneChange change)
{
    switch (change) {
    case SceneChange::Fade:
        return {engine::Transition::Kind::Fade, 0.3f};
    case SceneChange::ProgressOutIn:
        return {engine::Transition::Kind::ProgressOutIn, 0.25f};
    default:
        return {};
    }
}

void openScene(int kind, const std::string& tag, const SceneEntry& entry)
{
    // The managed path passes on only the kind and tag. On the other path, a missing factory or a
    // null scene leaves the current scene up.
    if (entry.change == SceneChange::Managed)
        SceneMgr::getInstance().transitionScene(kind, tag);
    else if (auto scene = entry.create ? entry.create() : nullptr)
        engine::director().replaceScene(std::move(scene), transitionOf(entry.change));
}

} // namespace

std::string sceneKey(int kind, const std::string& tag)
{
    return tag + "_" + std::to_string(kind);
}

GameTable& GameTable::getInstance()
{
    return engine::service<GameTable>();
}

void GameTable::add(GameRow row)
{
    const int kind = row.kind;
    // Map nodes stay in place, so a pointer from `find` survives this and then shows the new row.
    m_rows[kind] = std::move(row);
}

const GameRow* GameTable::find(int kind) const
{
    const auto found = m_rows.find(kind);
    return found == m_rows.end() ? nullptr : &found->second;
}

const GameRow& GameTable::rowOf(int kind) const
{
    const GameRow* row = find(kind);
    return row ? *row : m_unknownGame;
}

const SceneEntry* GameTable::findScene(const std::string& key) const
{
    for (const auto& [kind, row] : m_rows) {
        for (const auto& [tag, entry] : {std::pair(kPlazaSceneTag, &row.lobby), std::pair(kGameSceneTag, &row.table),
                                         std::pair(kTempSceneTag, &row.waiting)}) {
            // Builds each candidate key instead of taking the given one apart: kind 7 gives
            // "PLAZA_SCENE_7", "GAME_SCENE_7" and "TEMP_SCENE_7". Entries outside the scene
            // manager are passed over.
            if (entry->create && entry->change == SceneChange::Managed && key == sceneKey(kind, tag))
                return entry;
        }
    }
    return nullptr;
}

bool GameTable::openLobby(int kind) const
{
    const GameRow& row = rowOf(kind);
    if (!row.lobby.create)
        return false;

    // The search path, scale and preparation come before the scene, because its factory may
    // already depend on them.
    if (!row.folder.empty())
        engine::files().addSearchPath(engine::files().writablePath() + row.folder, true);
    if (row.subSystemScale)
        HallDataMgr::getInstance().toSubSystemScale();
    if (row.lobby.change == SceneChange::Managed) {
        engine::frames().addSheet(kPublicSheet);
        SceneMgr::getInstance().init();
    }
    if (row.prepareLobby)
        row.prepareLobby();
    openScene(kind, kPlazaSceneTag, row.lobby);
    return true;
}

void GameTable::openTable(int kind) const
{
    openScene(kind, kGameSceneTag, rowOf(kind).table);
}

void GameTable::openLogin(SceneChange change) const
{
    SceneMgr::getInstance().init();
    // Cleared before the factory runs, so the login scene is built with no game marked as running.
    HallDataMgr::getInstance().inGame = false;
    if (auto scene = createLoginScene ? createLoginScene() : nullptr)
        engine::director().replaceAllScenes(std::move(scene), transitionOf(change));
}

bool GameTable::isLoginShown() const
{
    const engine::Scene* scene = engine::director().topScene();
    return scene && scene->child(kLoginLayerTag);
}
