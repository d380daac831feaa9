#pragma once

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"
#include "tests/support/TreeSnapshot.h"

using support::Bytes;
using support::Line;

/// A journey to one of the two slot games.
class SlotJourney : public support::Journey {
protected:
    bool isEnabled(const char* name) const
    {
        const auto* button = screen.find<engine::ui::Button>(name);
        return button && button->isEnabled();
    }

    bool waitUntilEnabled(const char* name)
    {
        return screen.waitUntil([&] { return isEnabled(name); });
    }

    int64_t figure(const char* name) const { return std::stoll(screen.textOf(name)); }

    /// Lets the fade pass, and says whether the table has been left.
    bool hasLeft()
    {
        screen.advance(1);
        return !HallDataMgr::getInstance().inGame && engine::director().sceneCount() == 1;
    }

    /// Sends records, and each sound one a byte too short and too long.
    void expectNoEffect(std::vector<std::pair<uint16_t, Bytes>> outOfRange, const std::map<uint16_t, Bytes>& sound)
    {
        for (const auto& [sub, body] : sound) {
            outOfRange.emplace_back(sub, body.slice(0, body.size() - 1));
            outOfRange.emplace_back(sub, Bytes(body).append(Bytes(1)));
        }
        const std::string before = support::snapshotScene();
        for (const auto& [sub, body] : outOfRange) {
            sendGame(sub, body);
            ASSERT_EQ(support::snapshotScene(), before) << "sub " << sub << ": " << body;
        }
    }
};
