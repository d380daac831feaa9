/*
 * Wires the layout's sliders, mute box and close button to the sound controls. The close button
 * and outside callers both hide the panel through showLayer, which then notifies and saves.
 */
#include "table/SettingLayer.h"

#include "engine/ui/Ui.h"
#include "table/TableMessages.h"

namespace table {

using namespace engine;

SettingLayer::SettingLayer(const SoundControlTraits& traits, UIMessageInterface* notify) : m_notify(notify)
{
    Node& root = ui::addLayout(*this, "setting/SettingLayer.csb");
    auto& sound = add<SoundControls>(traits);
    sound.bindSlider(SoundOptions::Channel::Effects, ui::get<ui::Slider>(root, "effect_slider"));
    sound.bindSlider(SoundOptions::Channel::Music, ui::get<ui::Slider>(root, "music_slider"));
    sound.bindMuteBox(ui::get<ui::CheckBox>(root, "allclose_check"));
    onButton(root, "close_btn", [this] { showLayer(false); });
}

void SettingLayer::showLayer(bool show)
{
    setVisible(show);
    if (show)
        return;
    // Without a receiver, hiding still saves.
    if (m_notify)
        m_notify->uiMsg(UIMsgClass::Plaza, kMsgSettingsClosed);
    SoundOptions::save();
}

} // namespace table
