#pragma once

#include <optional>

#include "engine/Label.h"
#include "table/GameClockNode.h"
#include "table/bull/GameLogic.h"

namespace bull {

/// The amount without its sign, shortened with "万" and "亿".
std::string formatScore(int64_t amount);
/// The same with a "+" or "-" unless it is 0.
std::string formatResult(int64_t amount);

struct GlyphStyle {
    /// Cells of 47 x 42: "none", one to nine, "bull", and the two that follow "four" and "five" in a face hand.
    const char* strip;
    /// Null: spelt from the strip.
    const char* noBull = nullptr;
    float pitch = 42;
};

/// Spells a hand type with picture glyphs around its position.
class NiuNiuNode : public engine::Node {
public:
    explicit NiuNiuNode(const GlyphStyle& style) : m_style(style) {}

    /// A type of the rules without jokers; any other shows nothing.
    void refreshNiuNiu(emNiuNiuType type);
    void reSet() { removeAllChildren(); }

private:
    void arrange();

    const GlyphStyle m_style;
};

struct ScoreFloatStyle {
    /// Strips that start with their sign, in the place of '/'.
    const char* gainDigits = "game/addnum.png";
    engine::Size gainCell{19, 23};
    const char* lossDigits = "game/subnum.png";
    engine::Size lossCell{19, 23};
    float fadeSeconds = 0.2F;
    float riseSeconds = 0.5F;
    float staySeconds = 0;
};

/// Lets a round's gain or loss rise and fade in a digit label of the layout, which it does not own.
class ScoreFloat {
public:
    ScoreFloat(engine::AtlasLabel& digits, const ScoreFloatStyle& style);

    /// The box of the world that the digits keep to (the screen unless set): a wide amount moves towards its middle and
    /// shrinks to fit rather than reach into other seats.
    void setRoom(const engine::Rect& room) { m_room = room; }
    void show(int64_t score);
    void reSet();

private:
    /// Where the digits start, moved sideways as far as they must to keep within the room.
    engine::Vec2 placeWithinRoom() const;

    engine::AtlasLabel& m_digits;
    const ScoreFloatStyle m_style;
    const engine::Vec2 m_home;
    const float m_ownScale;
    std::optional<engine::Rect> m_room;
};

/// What a countdown is for.
enum class enCountDownTag { None = 0, Ready = 1, CallBanker = 2, Bet = 3, OpenCards = 4 };

/// A table's one clock. Every countdown lasts 30 seconds and replaces the one before.
class TableClock : public table::GameClockNode {
public:
    TableClock(const table::ClockStyle& style, std::function<void(enCountDownTag)> countDownCallBack);

    void start(enCountDownTag purpose);
    /// Leaves a countdown for anything else running.
    void stopIf(enCountDownTag purpose);

private:
    const std::function<void(enCountDownTag)> m_expired;
    enCountDownTag m_purpose = enCountDownTag::None;
};

} // namespace bull
