/*
 * Builds the sound settings of two tables from their layouts. Both panels go through buildPanel,
 * which wires the closing controls and the two volume sliders and hands back the SoundControls
 * node; each init then binds the controls that only its own layout has.
 */
#include "table/panels/SettingPanels.h"

#include "core/SoundControls.h"
#include "engine/ui/Ui.h"
#include "table/panels/PanelParts.h"

using namespace engine;

namespace {

using Channel = SoundOptions::Channel;

SoundControls& buildPanel(Node& panel, const std::string& layout)
{
    // The layout comes first, since each lookup below needs a node that it brings.
    ui::addLayout(panel, layout);
    table::closeOnTap(panel, "Panel_bg");
    table::closeOnTap(panel, "Button_close");
    table::popOpen(ui::get(panel, "Button_frame"));
    auto& sound = panel.add<SoundControls>();
    sound.bindSlider(Channel::Music, ui::get<ui::Slider>(panel, "Slider_music"));
    sound.bindSlider(Channel::Effects, ui::get<ui::Slider>(panel, "Slider_effect"));
    return sound;
}

} // namespace

void brnn_game::SettingLayer::init()
{
    auto& sound = buildPanel(*this, "setting_res/SteppedSetting.json");
    sound.bindSteps(Channel::Music, ui::get(*this, "music_minus"), ui::get(*this, "music_plus"));
    sound.bindSteps(Channel::Effects, ui::get(*this, "effect_minus"), ui::get(*this, "effect_plus"));
    // The handler holds a reference to the knob, so the knob must outlive it.
    sound.bindMuteButton(ui::get(*this, "switch"),
                         [&knob = ui::get(*this, "knob")](bool muted) { knob.setVisible(muted); });
}

void wxhh_game::SettingLayer::init()
{
    auto& sound = buildPanel(*this, "setting_res/LayerSetting.csb");
    sound.bindSoundBox(ui::get<ui::CheckBox>(*this, "CheckBox_sound"));
}
