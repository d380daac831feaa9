#pragma once

#include "core/SoundOptions.h"
#include "engine/Node.h"

namespace engine::ui {
class CheckBox;
class Slider;
} // namespace engine::ui

struct SoundControlTraits {
    /// While muted the sliders are dimmed and dead. Otherwise they drop to 0, and raising one ends muting.
    bool muteLocksSliders = false;
    bool savesEveryMove = false;
    bool clicksOnMute = false;
};

/// Binds a settings panel's widgets to the SoundOptions, and saves those when the panel leaves the stage. It draws
/// nothing; the panel that owns the widgets adds it as a child.
///
///     auto& sound = add<SoundControls>();
///     sound.bindSlider(SoundOptions::Channel::Music, ui::get<ui::Slider>(root, "Slider_music"));
///     sound.bindMuteBox(ui::get<ui::CheckBox>(root, "CheckBox_mute"));
class SoundControls : public engine::Node {
public:
    using Channel = SoundOptions::Channel;

    explicit SoundControls(const SoundControlTraits& traits = {}) : m_traits(traits) {}

    void bindSlider(Channel channel, engine::ui::Slider& slider);
    /// Taps on the two nodes move the channel by 10 percent.
    void bindSteps(Channel channel, engine::Node& minus, engine::Node& plus);
    /// Selected means muted.
    void bindMuteBox(engine::ui::CheckBox& box) { bindBox(box, true); }
    /// Selected means that sound is on.
    void bindSoundBox(engine::ui::CheckBox& box) { bindBox(box, false); }
    /// Taps on the node flip muting. `show` is told the state now and after every change.
    void bindMuteButton(engine::Node& button, std::function<void(bool muted)> show);

private:
    void onExit() override { SoundOptions::save(); }
    void bindBox(engine::ui::CheckBox& box, bool selectedWhenMuted);
    void addView(std::function<void(bool muted)> view);
    int shownVolume(Channel channel) const;
    void changeVolume(Channel channel, int percent);
    void toggleMute();
    void refresh() const;

    const SoundControlTraits m_traits;
    std::vector<std::function<void(bool muted)>> m_views;
};
