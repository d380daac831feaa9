#pragma once

#include "engine/Node.h"

namespace brnn_game {

/// The hundred-player table's sound settings: two sliders with step buttons, and a mute switch. It removes itself.
class SettingLayer : public engine::Layer {
private:
    void init() override;
};

} // namespace brnn_game

namespace wxhh_game {

/// The five-suit table's sound settings: two sliders and a sound box. It removes itself.
class SettingLayer : public engine::Layer {
private:
    void init() override;
};

} // namespace wxhh_game
