#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "jinshayinsha/GameSrc/Protocol.h"

namespace jsys_game {

/// Shows the winning animals and their multipliers in the middle of the ring.
class PrizeShow {
public:
    PrizeShow(engine::Node& layout, const Multipliers& multipliers);
    PrizeShow(const PrizeShow&) = delete;

    /// The shark of a draw that has a second cell. `done` is called when it has left the stage again.
    void showShark(const CMD_S_GameEnd& draw, std::function<void()> done);
    /// The draw's last animal, until `StopAnimal`. After a shark, the two end up side by side.
    void showResult(const CMD_S_GameEnd& draw);
    void StopAnimal();

private:
    void ShowPrizeAnimal(int cell);
    void showPair(const CMD_S_GameEnd& draw);
    int64_t multiplierOf(Animal animal) const { return m_multipliers[areaOf(animal)]; }

    /// An animal with its multiplier.
    struct Spot {
        engine::Sprite& animal;
        engine::AtlasLabel& multiplier;

        void show(Animal shown, int64_t times) const;
        void hide() const;
    };

    const Multipliers& m_multipliers;
    engine::Sprite& m_background;
    const Spot m_middle;
    const Spot m_left;
    const Spot m_right;
};

/// The last ten results, in the ring and in their copy on the bet panel.
class HistoryStrip {
public:
    /// `copy` gives the bet panel's sprite for each place.
    HistoryStrip(engine::Node& layout, const std::function<engine::Sprite&(size_t)>& copy);

    /// The animal flies in from where the show had it.
    void RecordHistory(Animal animal, bool afterSecondRun = false);

private:
    struct Entry {
        engine::Sprite* inRing;
        engine::Sprite* onPanel;
    };

    std::array<Entry, kHistoryLength> m_entries{};
    size_t m_count = 0;
};

} // namespace jsys_game
