#pragma once

#include "hall/HallHeader.h"

namespace hall {

/// The header bar of every game lobby: the current game's title, the player's head picture, name and gold, the notice
/// marquee and the hall's shortcuts. A lobby adds its lists as children; the hall's screens open over them. The bar
/// takes the top 100 and the bottom 104 points, but leaves the top left corner to a return button.
class CommonPlazaLayer : public HallHeader {
public:
    /// The z-order of a lobby's lists. Its backdrop goes below 0.
    static constexpr int kListOrder = 1;

    /// Hides the player's details and the shortcuts while a table list is shown.
    void hideUserInfo(bool hide);
    /// Moves the game's title to the left, when it needs to, so that it ends well before a button on its right.
    void keepTitleLeftOf(const engine::Node& button);
    /// The lobby's forward of the level reply, of which the bar shows nothing. `LevelUpgrade` is inherited.
    void LevelInfo(wire::Reader) {}

protected:
    void init() override;

private:
    void showTitle();
};

} // namespace hall
