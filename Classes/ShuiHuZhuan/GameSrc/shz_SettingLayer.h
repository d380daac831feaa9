#pragma once

#include "core/UIBase.h"

namespace shz_game {

/// The reel machine's help: four slides, after which it removes itself.
class HelpLayer : public UILayer {
public:
    HelpLayer();
};

/// The reel machine's two volumes and its sound button. Every change is saved at once.
class SettingLayer : public UILayer {
public:
    SettingLayer();
};

} // namespace shz_game
