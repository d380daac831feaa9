#pragma once

#include "table/landlord/TableCards.h"

namespace hlland_game {

/// The menu that slides in from the top of the screen, as far as it shows things: the bottom cards with their bonus,
/// and the multiple. Its buttons are the table's.
class TopMenu {
public:
    explicit TopMenu(engine::Node& root);

    landlord::BottomCards& bottomCards() const { return m_bottomCards; }
    void showMultiple(uint64_t multiple);
    void updateBackCardType(int type, uint8_t multiple);
    void reSetTopMenu();

private:
    engine::Node& m_menu;
    engine::AtlasLabel& m_multiple;
    landlord::BottomCards& m_bottomCards;
};

/// The bar at the bottom of the screen with the own name, level and money.
class InfoBar {
public:
    explicit InfoBar(engine::Node& root);

    void showGold(const std::string& text);
    /// Shows the level and the beans that the hall knows of.
    void refreshUserInfo();

private:
    void setDigits(std::string_view name, std::string text);

    engine::Node& m_bar;
};

} // namespace hlland_game
