#pragma once

#include "engine/Node.h"
#include "jinshayinsha/GameSrc/Animals.h"

namespace jsys_game {

/// Runs the light around the layout's 28 cells. Each run sets out from where the last one ended.
class LightRing : public engine::Node {
public:
    explicit LightRing(engine::Node& layout);

    /// About three turns, slowing down at the end.
    void runTo(int cell, std::function<void()> landed);
    /// The run after a shark: at an even pace, while the shark's cell stays lit.
    void runOnTo(int cell, std::function<void()> landed);
    /// Ends any run and darkens the ring.
    void stop();

private:
    void startLightSchedule();
    void runningLightSchedule();
    void slowLightSchedule();
    void TwoSlowLightSchedule();
    void move();
    void land();

    /// Lights that many cells, from the light's backwards, and darkens the rest of a whole tail.
    void drawTail(int length) const;
    void setAutoLogoStatus(int cell, bool lit) const;

    std::array<engine::Node*, kCells> m_lights{};
    std::function<void()> m_landed;
    int m_position = 8;
    int m_stepsLeft = 0;
    /// Over all runs, so that only the first one after entering gathers speed.
    int m_stepsMade = 0;
    int m_heldCell = 0;
};

} // namespace jsys_game
