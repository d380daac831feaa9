#pragma once

#include "engine/Label.h"

namespace lkpy_game {

/// Another shell around the fishing table, which no screen opens: a bottom bar with the player's gold, a menu that
/// slides up, stacked tips, an idle warning and a fireball. Its buttons do nothing. The table inside it sees to
/// entering and leaving.
class GameLayer : public engine::Layer {
public:
    enum Tag {
        kTagBar = 1,
        kTagGold = 9,
        kTagMultipleTip = 11,
        kTagFirstCheck = 13,
        kTagSecondCheck = 14,
        kTagMenu = 15,
        kTagBank = 16,
        kTagSetting = 17,
        kTagHelp = 18,
        kTagClearing = 19,
        kTagIdleWarning = 10'002,
    };

    static std::shared_ptr<engine::Scene> createScene();

    /// Shows the bottom bar.
    void uiLayerinit();
    /// Takes the gold from the own user's record.
    void eventScoreChange();
    /// These two open and close the menu.
    void menuinit();
    void cannonlayerCallback() { m_menu.remove(); }

    /// At most three tips show, one below the other, each for five seconds.
    void showTips(const std::string& text);
    void showTips(const std::shared_ptr<engine::Node>& tip);

    void setSecondCount(int seconds) { m_secondCount = seconds; }
    void addSecondTip();
    void showBall(engine::Vec2 point);

private:
    void init() override;
    void removeTip(engine::Node& tip);
    void showGold(int64_t gold);

    engine::Ref<engine::Label> m_gold;
    engine::Ref<> m_menu;
    std::vector<engine::Node*> m_tips;
    int m_secondCount = 0;
};

} // namespace lkpy_game
