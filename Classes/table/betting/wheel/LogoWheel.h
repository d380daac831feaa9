#pragma once

#include "engine/Node.h"
#include "table/betting/wheel/LogoRules.h"

namespace table::wheel {

enum class LightStatus { Head = 0, FirstTrail = 1, SecondTrail = 2, Dark = 3 };

/// Puts the sixteen logos on the layout's "tableBg" and runs the light around them.
class LogoWheel : public engine::Node {
public:
    LogoWheel(engine::Node& root, std::function<void()> stopped);

    /// Ends any run, darkens the wheel and hides the result.
    void reset();
    /// Four turns and on to that position, where the result is shown.
    void runTo(int position);
    /// Between `runTo` and the light's stop, while the round's outcome is not to be seen yet.
    bool isRunning() const { return m_running; }

private:
    struct Lamp {
        engine::Node* logo;
        /// By `LightStatus`.
        std::array<engine::Node*, 3> lights;
    };

    void startLightSchedule();
    void runningLightSchedule();
    void endMoveLight(float delay);
    void slowStepAfter(float delay);
    void step();
    void stopLight();

    void setAutoLogoStatus(int position, LightStatus status) const;
    void setAutoLogoStatus(int position) const;
    void setEndAutoLogoStatus(int position) const;
    void showResult(bool shown) const;

    engine::Node& m_panel;
    const std::function<void()> m_stopped;
    std::array<Lamp, kPositions> m_lamps{};
    int m_position = 0;
    int m_steps = 0;
    int m_finalStep = 0;
    bool m_running = false;
};

} // namespace table::wheel
