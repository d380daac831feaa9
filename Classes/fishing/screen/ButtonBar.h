#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
} // namespace engine

namespace lkpy_game {

/// The bar along the bottom of the table: the player's name and gold, and the buttons.
class ButtonBar : public engine::Node {
public:
    enum class Command { ReturnHall, HuanPao, ShangFen, XiaFen, Lock, Unlock, AutoShoot };

    ButtonBar(engine::SpriteFrame background, std::function<void(Command)> onCommand);

    void ShowMeScore(int64_t gold);
    void showAutoShoot(bool on);

private:
    void init() override;
    engine::Label& addLabel(const char* name, const std::string& text, float right);

    engine::SpriteFrame m_background;
    std::function<void(Command)> m_onCommand;
    /// The bar is as wide as the design space, and places on it are measured in its picture's pixels.
    float m_stretch;
    engine::Label* m_gold = nullptr;
    engine::ui::Button* m_autoShoot = nullptr;
};

} // namespace lkpy_game
