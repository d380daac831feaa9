/*
 * Fills the two bars of the table from widgets that are looked up by name under the scene's root.
 * TopMenu keeps references to its menu, its multiple and the bottom cards it adds, and is cleared
 * through reSetTopMenu. InfoBar reads name, level and beans from the shared HallDataMgr at the
 * moment of the call, so a later change there shows only after another refreshUserInfo.
 */
#include "HLRivOrIdi/GameSceneUI/TableBars.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "engine/Caches.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/SeatNode.h"

namespace hlland_game {
namespace {

namespace act = engine::act;
namespace ui = engine::ui;
using engine::Vec2;

constexpr table::CardSheet kMiniCards{"game/card_mini.png", {44, 59}};
constexpr float kBottomCardSpacing = 50;
constexpr float kBottomCardsY = 64;
constexpr float kSlideSeconds = 0.4f;
/// A longer multiple is shrunk to this width.
constexpr float kMultipleWidth = 100;
constexpr int kNameFontSize = 20;
constexpr size_t kLongestBeans = 6;

} // namespace

// The initializers of the other members use m_menu, so it must stay declared first.
TopMenu::TopMenu(engine::Node& root)
    : m_menu(ui::get(root, "menu_holder")), m_multiple(ui::get<ui::TextAtlas>(m_menu, "gamecall_text")),
      m_bottomCards(m_menu.add<landlord::BottomCards>(kMiniCards, Vec2(m_menu.size().width / 2, kBottomCardsY),
                                                      kBottomCardSpacing))
{
    // The handler holds the menu node itself, not this object. Stopping the old slide keeps a
    // quick second tap from running two moves at once.
    ui::get<ui::CheckBox>(m_menu, "top_switch").onChange([&menu = m_menu](bool shown) {
        const float y = engine::winSize().height + (shown ? 0 : menu.size().height);
        menu.stopAllActions();
        menu.runAction(act::ease(act::Ease::BounceOut, act::moveTo(kSlideSeconds, {menu.position().x, y})));
    });
}

void TopMenu::showMultiple(uint64_t multiple)
{
    m_multiple.setText(std::to_string(multiple));
    // Measured after the text is set: a width of 250 gives 100 / 250 = 0.4, while 80 gives 100 /
    // 100 and stays at full size.
    m_multiple.setScale(kMultipleWidth / std::max(kMultipleWidth, m_multiple.size().width));
}

void TopMenu::updateBackCardType(int type, uint8_t multiple)
{
    // A type without a picture in the frame cache shows the blank one.
    const std::string picture = engine::format("backcard_%d.png", type);
    ui::get<engine::Sprite>(m_menu, "backtype_sp").setPicture(engine::frames().find(picture) ? picture : "blank.png");
    ui::get(m_menu, "backtime_sp").setVisible(multiple > 1);
    ui::get<ui::TextAtlas>(m_menu, "backtime_atlas").setText(multiple > 1 ? std::to_string(multiple).substr(0, 1) : "");
}

void TopMenu::reSetTopMenu()
{
    m_multiple.setText("");
    m_bottomCards.removeAllChildren();
    // A multiple of 1 hides the bonus.
    updateBackCardType(0, 1);
}

InfoBar::InfoBar(engine::Node& root) : m_bar(ui::get(root, "info"))
{
    engine::Node& place = ui::get(m_bar, "user_name");
    table::addClipTextAt(place, place.size(), kNameFontSize, engine::kYellow)
        .setString(HallDataMgr::getInstance().nickName);
}

void InfoBar::showGold(const std::string& text)
{
    setDigits("jinbicount", text);
}

void InfoBar::refreshUserInfo()
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    const tagLevelInfo& level = hall.levelInfo;
    // A next level at 0 experience would divide by zero, so the bar stays empty; 30 of 120 gives
    // 25.
    const float percent = level.nextExperience == 0 ? 0 : 100.0f * level.experience / level.nextExperience;
    ui::get<ui::LoadingBar>(m_bar, "level_bar").setPercent(percent);
    setDigits("level_label", std::to_string(level.level));
    setDigits("exp_label", engine::format("%u/%u", level.experience, level.nextExperience));

    // 12.5 becomes "12/50". 1234.56 becomes "1234/56", which is over six characters and is shown
    // as "1234/5///".
    std::string beans = engine::format("%0.2f", hall.bean);
    std::ranges::replace(beans, '.', '/');
    setDigits("doucount", beans.size() > kLongestBeans ? beans.substr(0, kLongestBeans) + "///" : beans);
}

void InfoBar::setDigits(std::string_view name, std::string text)
{
    ui::get<ui::TextAtlas>(m_bar, name).setText(std::move(text));
}

} // namespace hlland_game
