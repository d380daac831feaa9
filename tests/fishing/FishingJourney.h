#pragma once

#include "fishing/screen/LkpyLevelMap.h"
#include "tests/standin/dealers/fishing/FishingRecords.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"

namespace fishing_test {

namespace server = standin::fishing;
using standin::Bytes;

/// A player at a fishing table, against the dealer or against the test's own script.
class FishingJourney : public support::Journey {
protected:
    static constexpr int kFirstTitle = 2010;
    /// The middle of the bottom edge.
    static constexpr int kChair = 5;

    /// An empty sea, shots of 10 to 1000, and that much fish score.
    void sitAlone(int64_t fishScore = 100'000, int chair = kChair, int kind = kFirstTitle)
    {
        servers.silenceDealer(kind, {0, Bytes(132).u32(0, 30).i64(4 + 8 * chair, fishScore)});
        sitDown(kind, standin::kOpenRoom, chair);
        sendGame(100, server::config(kind, 10, 1000));
        screen.advance(0.4);
    }

    /// What the table places over its seats on purpose.
    static constexpr support::LookAllowance kTableLook[] = {
        // Fish swim the whole sea, under the seats too; bullets, nets and coins fly to and from the cannons.
        {"*", "fish"},
        {"*", "flying"},
        // A catch's score rises where the fish was, over what lies there and, for a fish at the edge, partly beyond it.
        {"catchScore", "*"},
        {"catchScore", ""},
        // The prize wheel turns on the catching cannon, its amount wider than the wheel and reaching the seat's score.
        {"prizeAmount", "*"},
    };

    /// Pictures the table as it is now and checks that a player can read all of it.
    void look(const std::string& shot) { lookAt(shot, kTableLook); }

    const lkpy_game::TableObjects& table() const { return screen.top<lkpy_game::LkpyLevelMap>()->objects(); }
    int64_t fishScore(int chair = kChair) const { return table().cannons.GetFishScore(chair); }
    void tick(int ticks = 1) { screen.step(2 * ticks); }

    /// A fish that starts at the point and swims to the right. Returns once it is under way.
    void release(int id, int kind, server::Point at)
    {
        sendGame(101, server::fish(id, kind, {at, {at.x + 1500, at.y}}));
        ASSERT_TRUE(screen.waitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return table().fish.GetFish(id) != nullptr;
        }));
    }

    /// Stops every fish where it is.
    void freeze()
    {
        release(9999, 21, {-400, 0});
        sendGame(104, server::caught(0, 9999, 21, 0));
    }
};

} // namespace fishing_test
