/*
 * Reads the list of games from a JSON file into a vector and answers look-ups by position or by
 * kind. `loadConfig` must run before a look-up can find anything. The look-ups return pointers
 * into that vector, so they hold only until the next load. Field values are read strictly by type,
 * and a wrong type gives the field's fallback.
 */
#include "DataMgrSrc/GameConfigMgr.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

constexpr char kConfigFile[] = "public_res/game_config.json";

// A value of another type counts as missing, where the JSON reader would convert it.

std::string textOf(const engine::Json& value)
{
    return value.isString() ? value.asString() : std::string();
}

int integerOf(const engine::Json& value, int fallback = 0)
{
    // A number written as text, such as "4", is no integer here and gives the fallback.
    return value.isInteger() ? value.asInt(fallback) : fallback;
}

bool flagOf(const engine::Json& value)
{
    return value.isBool() && value.asBool();
}

std::vector<std::string> textsOf(const engine::Json& value)
{
    std::vector<std::string> texts;
    for (const engine::Json& element : value) {
        // The array test stands inside the loop so that the members of a JSON object are not taken
        // for a list. Elements that are not text are dropped: ["a", 3, "b"] gives "a" and "b".
        if (value.isArray() && element.isString())
            texts.push_back(element.asString());
    }
    return texts;
}

tagGameConfig readGame(const engine::Json& entry)
{
    return {
        .name = textOf(entry["name"]),
        .kind = integerOf(entry["kind"], -1),
        .active = flagOf(entry["active"]),
        .player = integerOf(entry["player"]),
        .subpath = textOf(entry["subpath"]),
        .searchpath = textsOf(entry["searchpath"]),
        .haveTableList = flagOf(entry["haveTableList"]),
        .groupCount = integerOf(entry["groupCount"]),
        .filterBackMsg = flagOf(entry["filterBackMsg"]),
    };
}

} // namespace

GameConfigMgr& GameConfigMgr::getInstance()
{
    return engine::service<GameConfigMgr>();
}

void GameConfigMgr::loadConfig()
{
    // Cleared before the file is read, so a failed reload leaves an empty list and not the
    // previous games.
    m_games.clear();
    const auto entries = engine::Json::parse(engine::files().read(kConfigFile).value_or(""));
    if (!entries.isArray()) {
        engine::logWarning(engine::format("%s is missing or holds no JSON array", kConfigFile));
        return;
    }

    for (const engine::Json& entry : entries) {
        // Only a JSON `true` lists the game; a missing key, 1 or "true" leaves it out. Indexes
        // therefore count listed games, not entries of the file.
        if (!flagOf(entry["addtolist"]))
            continue;
        const tagGameConfig& game = m_games.emplace_back(readGame(entry));
        if (entry["comment"].isString()) {
            engine::logInfo(engine::format("game name:%s, kind:%d, comment:%s", game.name.c_str(), game.kind,
                                           entry["comment"].asString().c_str()));
        }
    }
    engine::logInfo(engine::format("游戏总数: %d", getGameCount()));
}

const tagGameConfig* GameConfigMgr::getGameConfigByIdx(int index) const
{
    return index >= 0 && index < getGameCount() ? &m_games[index] : nullptr;
}

const tagGameConfig* GameConfigMgr::getGameConfigByKind(int kind) const
{
    // If two entries share a kind, the first in the file wins.
    const auto found = std::ranges::find(m_games, kind, &tagGameConfig::kind);
    return found == m_games.end() ? nullptr : &*found;
}

bool GameConfigMgr::isGameActive(int kind) const
{
    const tagGameConfig* game = getGameConfigByKind(kind);
    // A kind that is not in the list counts as inactive.
    return game && game->active;
}
