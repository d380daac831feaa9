/*
 * Gives buttons a click sound ahead of their action, and reports the player ready.
 */
#include "table/TableMessages.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace table {

void onButton(engine::Node& root, std::string_view name, std::function<void()> action)
{
    engine::ui::onClick(engine::ui::get(root, name), [action = std::move(action)] {
        AudioMgr::getInstance().playClickAudio();
        action();
    });
}

bool sendReady()
{
    auto& game = GameDataMgr::getInstance();
    // Read before the flag is cleared below, so a repeated call returns false until the flag is
    // set again.
    const bool roundOver = game.getIsRoundOver();
    game.requestReady();
    game.setIsRoundOver(false);
    return roundOver;
}

} // namespace table
