#pragma once

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/Button.h"
#include "tests/support/Journey.h"
#include "tests/support/TreeSnapshot.h"

/// What the journeys of the betting tables share.
class CardBettingJourney : public support::Journey {
protected:
    using Bytes = standin::Bytes;
    using Line = standin::Line;

    /// The player has chair 0 and robots the next three; only the test speaks for the dealer.
    void sitAtScriptedTable(int kind, standin::SceneRecord scene)
    {
        servers.silenceDealer(kind, std::move(scene), 4);
        sitDown(kind);
    }

    bool isEnabled(const support::Target& target) const
    {
        const auto* button = screen.find<engine::ui::Button>(target);
        EXPECT_TRUE(button) << target.describe() << " is not shown";
        return button && button->takesTouches();
    }

    void expectIgnored(const std::vector<std::pair<int, Bytes>>& records)
    {
        const std::string before = support::snapshotScene();
        for (const auto& [sub, record] : records) {
            sendGame(sub, record);
            EXPECT_EQ(support::snapshotScene(), before) << "sub " << sub << ": " << record;
        }
    }

    bool reachesRoomList()
    {
        return screen.waitUntil([this] { return !HallDataMgr::getInstance().inGame && screen.isShown("room_0"); });
    }
};
