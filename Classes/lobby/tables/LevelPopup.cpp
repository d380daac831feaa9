/*
 * Builds the whole popup in the constructor: experience, current level, then the reward for the
 * next level. Each text goes through addLine, which takes positions from the top left and applies
 * the shared font settings.
 */
#include "lobby/tables/LevelPopup.h"

#include "engine/Text.h"

#include <cinttypes>

using namespace engine;

namespace lobby {

LevelPopup::LevelPopup(const tagLevelInfo& level) : ImageView("pop_frame_level.png", {500, 190})
{
    constexpr int kHighestLevel = 60;
    constexpr float kLeft = 20;
    addLine({kLeft, 50}, format("*当前经验/升级经验：%d/%d", level.experience, level.nextExperience));
    // At level 60 or above the popup ends here, without the missing experience or a reward.
    if (level.level >= kHighestLevel) {
        addLine({kLeft, 110}, format("*你现在的等级是%d,已达到最高等级", level.level));
        return;
    }
    addLine({kLeft, 110},
            format("*您现在等级是%d,升级还需%d经验值", level.level, level.nextExperience - level.experience));
    const float captionWidth = addLine({kLeft, 170}, "*升级奖励 :").size().width;
    addLine({kLeft + captionWidth + 4, 170},
            format("%" PRId64 "金币+%" PRId64 "元宝", level.rewardGold, level.rewardIngot), kGreen);
}

Label& LevelPopup::addLine(Vec2 fromTopLeft, const std::string& text, Color color)
{
    // The vertical position is flipped: with a height of 190, a line given at 50 sits at 140.
    auto& line = addAt<Label>({.position = {fromTopLeft.x, size().height - fromTopLeft.y}}, text, 25, color);
    line.setBold(true);
    line.setAnchor(kAnchorBottomLeft);
    return line;
}

} // namespace lobby
