#pragma once

#include "fishing/objects/Stage.h"

namespace lkpy_game {

/// Which of the seas, from 0.
using SceneStyle = int;

/// The sea behind everything, in three styles, and the wave that brings in the next when the scene switches.
class GameScene {
public:
    static constexpr int kStyles = 3;

    explicit GameScene(Stage& stage) : m_stage(stage) {}

    void LoadGameResource();
    /// Returns true on the tick that a switch ends.
    bool OnFrame(float seconds);
    void OnRender(FPoint offset);

    void SetSceneStyle(SceneStyle style);
    void SetSwitchSceneStyle();
    bool IsSwitchingScene() const { return m_nextStyle.has_value(); }
    /// Enlarges the resting sea, so that shaking does not uncover its edges.
    void setBgScale(float scale) { m_zoom = scale; }

private:
    Stage& m_stage;
    engine::Sprite* m_current = nullptr;
    engine::Sprite* m_incoming = nullptr;
    engine::Sprite* m_wave = nullptr;
    SceneStyle m_style = 0;
    std::optional<SceneStyle> m_nextStyle;
    /// The time that has not become ticks yet; none before a switch's first frame.
    std::optional<float> m_clock;
    int m_sweptTicks = 0;
    float m_zoom = 1;
};

/// The jolts after a big catch.
class ScreenShake {
public:
    explicit ScreenShake(GameScene& background) : m_background(background) {}

    void ShakeScreen();
    void UpdateShakeScreen(float seconds);
    /// How far everything in the water is moved.
    FPoint offset() const { return m_offset; }

private:
    GameScene& m_background;
    FPoint m_offset;
    std::optional<float> m_clock;
    int m_joltsLeft = 0;
};

/// The strip in the middle of the table, which shows texts one after another.
class Message {
public:
    explicit Message(Stage& stage) : m_stage(stage) {}

    void LoadGameResource();
    void AddMessage(const std::string& text);
    void OnFrame();

private:
    void showNext();

    Stage& m_stage;
    engine::Sprite* m_background = nullptr;
    engine::Label* m_label = nullptr;
    /// The first is being shown.
    std::deque<std::string> m_queue;
    uint32_t m_shownAt = 0;
};

} // namespace lkpy_game
