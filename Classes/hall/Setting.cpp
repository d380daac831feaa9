#include "hall/Setting.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameTable.h"
#include "core/SoundControls.h"
#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

constexpr Choice kMuteSwitch{"Button_quite", "setting_res/set_sliper_open.png", "setting_res/set_sliper_close.png"};

void changeAccount()
{
    auto& data = HallDataMgr::getInstance();
    data.noAutoLogin = true;
    data.saveConfig();
    GameTable::getInstance().openLogin(SceneChange::Fade);
}

} // namespace

void Setting::init()
{
    Node& root = addHallLayout(*this, "setting_res/SettingScene.csb");
    auto& sound = add<SoundControls>();
    sound.bindSlider(SoundOptions::Channel::Effects, ui::get<ui::Slider>(root, "Slider_sound"));
    sound.bindSlider(SoundOptions::Channel::Music, ui::get<ui::Slider>(root, "Slider_music"));
    sound.bindMuteButton(ui::get(root, kMuteSwitch.button), [&root](bool muted) { kMuteSwitch.show(root, muted); });
    ui::onClick(root, "Button_changeAccount", changeAccount);
    ui::onClick(root, "Button_close", [this] { removeFromParent(); });
}

} // namespace hall
