#pragma once

#include "engine/ui/Ui.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"
#include "tests/support/TreeSnapshot.h"

using standin::Bytes;
using standin::Line;
using Requests = std::vector<Bytes>;

/// A journey to one of the card duel games.
class DuelJourney : public support::Journey {
protected:
    static constexpr int kNone = 0xFFFF;

    /// On chair 1 of a table of four whose dealer is the test.
    void sitAtScriptedTable(int kind, standin::SceneRecord scene)
    {
        servers.silenceDealer(kind, std::move(scene), 4);
        sitDown(kind, standin::kOpenRoom, 1);
        screen.advance(2);
    }

    /// Starts a hand the way the server does: the players at the table turn to playing, then the start record.
    void startHand(const Bytes& start)
    {
        servers.table().startRound();
        sendGame(100, start);
    }

    bool isOffered(const char* button) const
    {
        const auto* found = screen.find<engine::ui::Button>(button);
        return found && found->isEnabled();
    }

    void expectNoEffect(const std::vector<std::pair<uint16_t, Bytes>>& gameMessages)
    {
        const std::string before = support::snapshotScene();
        for (const auto& [sub, body] : gameMessages) {
            sendGame(sub, body);
            ASSERT_EQ(support::snapshotScene(), before) << "sub " << sub << ": " << body;
        }
    }
};
