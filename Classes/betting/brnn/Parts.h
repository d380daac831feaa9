#pragma once

#include "core/Records.h"
#include "engine/ui/Button.h"

class NameLabel;

// The places, tags and small pieces from which the table and its panels are put together.
namespace brnn_game {

enum Tag : int {
    kTagReturn = 0,
    kTagBankerButton = 1,
    kTagBankButton = 2,
    kTagHornButton = 3,
    kTagHornIcon = 4,
    kTagPlayersButton = 5,
    kTagTrendButton = 6,
    kTagOwnHeadButton = 7,
    kTagBankerHeadButton = 8,
    kTagFirstArea = 20,
    kTagFirstChip = 25,
    kTagFirstAreaTotal = 30,
    kTagFirstOwnBet = 35,
    kTagFirstHandFrame = 40,
    kTagClock = 45,
    kTagTicker = 46,
    kTagOwnScore = 47,
    kTagBankerHead = 48,
    kTagBankerMark = 49,
    kTagBankerName = 50,
    kTagBankerScore = 51,
    kTagBankerGoldIcon = 52,
    kTagCountdownCaption = 53,
    kTagCountdownNumber = 54,
    kTagResultPanel = 57,
    kTagPlayersPanel = 58,
    kTagTrendPanel = 59,
    kTagBankPanel = 60,
    kTagBankerListPanel = 61,
    /// The loudspeaker editor or a user's information.
    kTagSmallPanel = 62,
};

constexpr int kPanelZ = 3;

constexpr float kWidth = 1136;
constexpr float kHeight = 640;
constexpr float kMiddle = kWidth / 2;
/// From one area, and its hand, to the next.
constexpr float kAreaPitch = 244;
constexpr engine::Vec2 kBankerHeadAt{kMiddle - 286, kHeight - 56};
constexpr engine::Vec2 kOwnHeadAt{kMiddle - 440, 64};
constexpr engine::Vec2 kPlayersButtonAt{kMiddle + 400, 34};

constexpr engine::Color kScoreColor{249, 222, 167};
inline constexpr char kSystemName[] = "doz系统";
inline constexpr char kNoBankerName[] = "无人坐庄";

struct TextStyle {
    float size = 24;
    engine::Color color = engine::kWhite;
    engine::Vec2 anchor = engine::kAnchorCenter;
    bool bold = true;
};

// Pictures are named without their folder and ending, and sounds without their folder.

std::string picturePath(const std::string& name);
void playSound(const std::string& name);
engine::Sprite& addPicture(engine::Node& parent, const engine::Place& place, const std::string& name,
                           engine::Vec2 anchor = engine::kAnchorCenter);
/// Its pictures are `<stem>_0` and, pressed, `<stem>_1`.
engine::ui::Button& addButton(engine::Node& parent, const engine::Place& place, const std::string& stem,
                              std::function<void()> action);
engine::Label& addText(engine::Node& parent, const engine::Place& place, std::string text, const TextStyle& style);
NameLabel& addName(engine::Node& parent, const engine::Place& place, std::string name, float width,
                   const TextStyle& style);
void addRoundHead(engine::Node& parent, const engine::Place& place, const UserData& user);

/// The users who sit at the own table.
std::vector<UserPtr> seatedUsers();
/// Null when nobody who is known sits there.
UserPtr getUserByChairID(Chair chair);
/// A record without gold or name while the room has not sent the own one.
UserPtr ownUser();

} // namespace brnn_game
