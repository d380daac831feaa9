#pragma once

#include "core/UIBase.h"
#include "engine/Sprite.h"

namespace bull {

/// The tip in the middle of the tables for four and six.
class GameEffectLayer : public UILayer {
public:
    GameEffectLayer();

    void showGameTip(const std::string& picture);
    void reSet() { m_tip.setVisible(false); }

private:
    engine::Sprite& m_tip;
};

} // namespace bull
