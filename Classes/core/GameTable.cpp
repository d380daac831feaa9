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

void openScene(int kind, std::string_view tag, const SceneEntry& entry)
{
    if (entry.change == SceneChange::Managed)
        SceneMgr::getInstance().transitionScene(kind, tag);
    else if (auto scene = entry.create ? entry.create() : nullptr)
        engine::director().replaceScene(std::move(scene), transitionOf(entry.change));
}

} // namespace

GameTable& GameTable::getInstance()
{
    return engine::service<GameTable>();
}

void GameTable::add(GameRow row)
{
    const int kind = row.kind;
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
        for (const auto& [tag, entry] : {std::pair(PLAZA_SCENE, &row.lobby), std::pair(GAME_SCENE, &row.table),
                                         std::pair(TEMP_SCENE, &row.waiting)}) {
            if (entry->create && entry->change == SceneChange::Managed && key == SceneMgr::sceneKey(kind, tag))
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
    openScene(kind, PLAZA_SCENE, row.lobby);
    return true;
}

void GameTable::openTable(int kind) const
{
    openScene(kind, GAME_SCENE, rowOf(kind).table);
}

void GameTable::openLogin(SceneChange change) const
{
    SceneMgr::getInstance().init();
    HallDataMgr::getInstance().inGame = false;
    if (auto scene = createLoginScene ? createLoginScene() : nullptr)
        engine::director().replaceAllScenes(std::move(scene), transitionOf(change));
}

bool GameTable::isLoginShown() const
{
    const engine::Scene* scene = engine::director().topScene();
    return scene && scene->child(kLoginLayerTag);
}
