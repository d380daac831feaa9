/*
 * Lays out the bar with the player's name, gold and command buttons, and reports each button's
 * command through one callback. `init` builds the children from the `kButtons` table and keeps
 * pointers to the gold label and the auto-shoot button. `ShowMeScore` and `showAutoShoot` use
 * those pointers, so `init` has to run before them.
 */
#include "fishing/screen/ButtonBar.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/Button.h"
#include "fishing/objects/Resources.h"
#include "fishing/rules/MathAide.h"

namespace lkpy_game {

using namespace engine;

namespace {

using enum ButtonBar::Command;

struct ButtonPlace {
    ButtonBar::Command command;
    const char* name;
    const char* normal;
    const char* pressed;
    float x;
    float scale = 1.2F;
};

// Kept apart from the table because `showAutoShoot` needs its two pictures again.
constexpr ButtonPlace kAutoShootButton{AutoShoot, "autoShoot", "btAutoShoot_1.png", "btAutoShoot_2.png", 580};
constexpr ButtonPlace kButtons[] = {
    {ReturnHall, "returnHall", "returnhall_1.png", "returnhall_2.png", 645, 2},
    {HuanPao, "nextMultiple", "huanpao1.png", "huanpao2.png", 615},
    {ShangFen, "buyScore", "btScoreAdd_1.png", "btScoreAdd_2.png", 365},
    {XiaFen, "sellScore", "btScoreSub_1.png", "btScoreSub_2.png", 415},
    {Lock, "lock", "btn_suoding1.png", "btn_suoding2.png", 465},
    {Unlock, "unlock", "btn_suoding3.png", "btn_suoding4.png", 515},
    kAutoShootButton,
};
// Vertical positions are used as they are; the horizontal ones are multiplied by `m_stretch`.
constexpr float kRowY = 15;
constexpr float kNameRight = 140;
constexpr float kGoldRight = 305;
constexpr float kFontSize = 18;

std::string pictureOf(const char* file)
{
    return gettexturefullpath2(std::string("/images/gui/") + file);
}

} // namespace

// The stretch fits the picture to the table's width: one 683 wide gives 2, which puts x = 580 at
// 1160. It reads `m_background`, as the parameter has been moved from by then, so that member must
// be declared before `m_stretch`.
ButtonBar::ButtonBar(SpriteFrame background, std::function<void(Command)> onCommand)
    : m_background(std::move(background)), m_onCommand(std::move(onCommand)),
      m_stretch(m_background ? kTableWidth / m_background.rect.width : 1)
{
}

void ButtonBar::init()
{
    auto& background = add<Sprite>(m_background);
    background.setAnchor(kAnchorBottomLeft);
    background.setScale(m_stretch);

    const auto& hall = HallDataMgr::getInstance();
    addLabel("nickName", hall.nickName, kNameRight);
    m_gold = &addLabel("gold", std::to_string(hall.gold), kGoldRight);

    auto& menu = add<ui::Menu>();
    for (const ButtonPlace& place : kButtons) {
        auto& button =
            menu.addItem({.position = {place.x * m_stretch, kRowY}, .name = place.name}, pictureOf(place.normal),
                         pictureOf(place.pressed), [this, command = place.command] { m_onCommand(command); });
        button.setScale(place.scale);
        if (place.command == AutoShoot)
            m_autoShoot = &button;
    }
}

Label& ButtonBar::addLabel(const char* name, const std::string& text, float right)
{
    auto& label = addAt<Label>({.position = {right * m_stretch, kRowY}, .name = name}, text, kFontSize);
    // Anchored at its right end, so a longer number grows to the left, away from the buttons.
    label.setAnchor(kAnchorRight);
    return label;
}

void ButtonBar::ShowMeScore(int64_t gold)
{
    m_gold->setText(std::to_string(gold));
}

void ButtonBar::showAutoShoot(bool on)
{
    // While auto-shoot is on, the pressed picture stands in as the normal one, so the button looks
    // held down.
    m_autoShoot->setNormalPicture(pictureOf(on ? kAutoShootButton.pressed : kAutoShootButton.normal));
}

} // namespace lkpy_game
