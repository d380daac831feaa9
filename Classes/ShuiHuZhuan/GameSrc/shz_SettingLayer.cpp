/*
 * Builds the help slide show and the sound settings panel. Both are complete once constructed and
 * leave by removing themselves from their parent, through a shared click handler or, for the help,
 * also when the slides end. The settings bind sliders and mute button to one SoundControls
 * component, which is part of the panel.
 */
#include "ShuiHuZhuan/GameSrc/shz_SettingLayer.h"

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "core/AudioMgr.h"
#include "core/SoundControls.h"
#include "engine/ui/Ui.h"

namespace shz_game {

using namespace engine;

namespace {

// Pictures 0 to 3 at 3 seconds each, so the help closes itself after 12 seconds.
constexpr Clip kSlides{"help/0%d.png", 3, 3, 0};

void closeOnClick(Node& panel, ui::Button& button)
{
    button.onClick([&panel] {
        AudioMgr::getInstance().playClickAudio();
        panel.removeFromParent();
    });
}

} // namespace

HelpLayer::HelpLayer()
{
    setTouchListener({});
    addAt<Sprite>({.position = size().center()}, "shz_res/help/00.png").runAction(act::sequence(kSlides.once(), [this] {
        removeFromParent();
    }));
    closeOnClick(*this, addAt<ui::Button>({.position = {1100, 600}, .name = "help_back"},
                                          "shz_res/game1/game1_back_01.png", "shz_res/game1/game1_back_02.png"));
}

SettingLayer::SettingLayer()
{
    Node& root = ui::addLayout(*this, "shz_res/SHZ_GameSetting.csb");
    auto& sound = add<SoundControls>(SoundControlTraits{.muteLocksSliders = true, .savesEveryMove = true});
    sound.bindSlider(SoundOptions::Channel::Effects, ui::get<ui::Slider>(root, "Slider_Effect"));
    sound.bindSlider(SoundOptions::Channel::Music, ui::get<ui::Slider>(root, "Slider_Music"));
    // Despite its name this button mutes; Button_Exit and Button_OK close the panel.
    auto& mute = ui::get<ui::Button>(root, "Button_Quit");
    sound.bindMuteButton(mute, [&mute](bool muted) {
        const std::string stem = muted ? "shz_res/setting/btn_music_enable" : "shz_res/setting/btn_music";
        mute.setPictures(stem + "1.png", stem + "2.png");
        // Saves the mute state along with the picture change.
        SoundOptions::save();
    });
    for (const char* name : {"Button_Exit", "Button_OK"})
        closeOnClick(*this, ui::get<ui::Button>(root, name));
}

} // namespace shz_game
