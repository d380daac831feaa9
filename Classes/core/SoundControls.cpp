/*
 * Keeps a panel's widgets and the shared sound options in step. A binding routes a widget's event
 * to `changeVolume` or `toggleMute` and, save for the step nodes, registers a view, a function
 * that shows the state again. Both changes end in `refresh`, which runs all views, so two widgets
 * for one value agree. The callbacks hold references, so this node and the bound widgets must
 * exist while one can still be called.
 */
#include "core/SoundControls.h"

#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

constexpr int kStep = 10;

} // namespace

void SoundControls::bindSlider(Channel channel, engine::ui::Slider& slider)
{
    slider.onChange([this, channel](int percent) { changeVolume(channel, percent); });
    addView([this, channel, &slider](bool muted) {
        slider.setPercent(shownVolume(channel));
        const bool live = !(muted && m_traits.muteLocksSliders);
        CUtilEx::enableBtn(&slider, live);
        // Dimmed as well as faded, so that a locked slider over a dark panel does not pass for a live one.
        slider.setBright(live);
    });
}

void SoundControls::bindSteps(Channel channel, engine::Node& minus, engine::Node& plus)
{
    // Results out of range are left to `setVolume`. While muted without locked sliders the shown
    // volume is 0, so plus sets 10 and ends muting.
    engine::ui::onClick(minus, [this, channel] { changeVolume(channel, shownVolume(channel) - kStep); });
    engine::ui::onClick(plus, [this, channel] { changeVolume(channel, shownVolume(channel) + kStep); });
}

void SoundControls::bindBox(engine::ui::CheckBox& box, bool selectedWhenMuted)
{
    box.onChange([this](bool) { toggleMute(); });
    addView([&box, selectedWhenMuted](bool muted) { box.setSelected(muted == selectedWhenMuted); });
}

void SoundControls::bindMuteButton(engine::Node& button, std::function<void(bool)> show)
{
    engine::ui::onClick(button, [this] { toggleMute(); });
    addView(std::move(show));
}

void SoundControls::addView(std::function<void(bool)> view)
{
    // Runs the stored view at once, so that the widget starts out right. An empty function would
    // throw here.
    m_views.emplace_back(std::move(view))(SoundOptions::isMuted());
}

int SoundControls::shownVolume(Channel channel) const
{
    return SoundOptions::isMuted() && !m_traits.muteLocksSliders ? 0 : SoundOptions::volume(channel);
}

void SoundControls::changeVolume(Channel channel, int percent)
{
    SoundOptions::setVolume(channel, percent);
    if (m_traits.savesEveryMove)
        SoundOptions::save();
    refresh();
}

void SoundControls::toggleMute()
{
    if (m_traits.clicksOnMute)
        AudioMgr::getInstance().playClickAudio();
    SoundOptions::setMuted(!SoundOptions::isMuted());
    refresh();
}

void SoundControls::refresh() const
{
    // A view must not add another, since that could move the list under this loop.
    for (const auto& view : m_views)
        view(SoundOptions::isMuted());
}
