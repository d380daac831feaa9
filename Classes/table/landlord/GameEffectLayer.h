#pragma once

#include "core/UIBase.h"
#include "engine/Sprite.h"
#include "table/landlord/BySeat.h"

namespace landlord {

/// What differs between the two games' effects.
struct EffectStyle {
    /// Shares of the screen.
    BySeat<engine::Vec2> alarms;
    float bombDelay;
    bool rocketSounds;
};

/// What appears over the table for a while: the tip in its middle, the alarm of a seat that is nearly out, and the
/// bomb, the rocket and the airplane. The table's frame animations are cached while it is on stage.
class GameEffectLayer : public UILayer {
public:
    enum class emGameTip { None, OthersCalling, CannotBeat, ShownStart, Spring, AntiSpring };

    explicit GameEffectLayer(const EffectStyle& style);

    /// The last three tips grow, stay a moment, clear themselves and then call `onEnd`.
    void showGameTip(emGameTip tip, std::function<void()> onEnd = {});
    void showRocketShootEffect();
    void showAirplaneEffect();
    void showBombEffect();
    /// It flashes until `reSet`.
    void showAlarmEffect(Dir dir);
    void reSet();

    /// An action that plays one of the table's animations once.
    static engine::Action animation(const std::string& key);

protected:
    void init() override;
    void onEnter() override { loadAnimation(); }
    void onExit() override { unloadAnimation(); }

private:
    static void loadAnimation();
    static void unloadAnimation();
    engine::Sprite& restart(engine::Ref<engine::Sprite>& sprite, const char* picture, engine::Vec2 share);

    EffectStyle m_style;
    engine::Sprite* m_tip = nullptr;
    engine::Ref<engine::Sprite> m_rocket;
    engine::Ref<engine::Sprite> m_airplane;
    engine::Ref<engine::Sprite> m_bomb;
    BySeat<engine::Ref<engine::Sprite>> m_alarms;
};

} // namespace landlord
