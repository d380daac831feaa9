#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "fishing/objects/Resources.h"
#include "fishing/rules/Seats.h"

#include <deque>

namespace lkpy_game {

/// Everything moves one step a tick.
constexpr float kTickSeconds = 1.0F / 30;

/// What is drawn over what.
enum ZOrder {
    kZFish = 1000,
    kZShots = 1001,
    kZIncomingSea = 1002,
    kZWave = 1003,
    kZSeat = 90'000,
    kZGun = 100'000,
    kZSeatMarker = 100'001,
    kZMessage = 200'000,
    kZPrizeWheel = 400'000,
    kZDigits = 500'000,
    kZBar = 3'900'000,
};

/// How the design space lies on the screen. For a player at a top seat it is turned, so that they sit at the bottom.
class TableView {
public:
    TableView(engine::Size window, Chair ownChair);

    engine::Size window() const { return m_window; }
    /// Screen points to a design unit.
    engine::Vec2 scale() const { return {m_window.width / kTableWidth, m_window.height / kTableHeight}; }

    /// The chair at whose place the chair appears.
    Chair TurnOverChair(Chair chair) const;
    engine::Vec2 lkpy_PointToLativePos(FPoint point) const;
    FPoint lkpy_LativePosToSrcPos(engine::Vec2 position) const;
    /// A node's rotation for an angle of the design space.
    float rotation(float angle) const;
    FPoint seatPoint(const PointPosTurnClass& points, Chair seat) const { return points.at(seat, m_bLkpyTurnOver); }

    /// These three show the node.
    void place(engine::Node& node, FPoint point) const;
    /// Also turns it by an angle of the design space.
    void place(engine::Node& node, FPoint point, float angle) const;
    /// Also gives it the design space's scale.
    void placeScaled(engine::Node& node, FPoint point, float angle) const;

private:
    engine::Size m_window;
    bool m_bLkpyTurnOver;
};

/// A stock of hidden sprites on the table's layer, so that none is made in the midst of play. The layer owns them.
class CCCSpriteManager {
public:
    CCCSpriteManager(engine::Node& layer, int sprites);

    engine::Sprite& getsprite();
    /// A hidden label with the digits of the scores.
    engine::AtlasLabel& getttf(engine::Color color);
    /// These two take the node off the table and clear the pointer, which may be null.
    static void putsprite(engine::Sprite*& sprite) { release(sprite); }
    static void putttf(engine::AtlasLabel*& label) { release(label); }

    size_t freeCount() const { return m_free.size(); }

private:
    template <class T>
    static void release(T*& node)
    {
        if (node)
            std::exchange(node, nullptr)->removeFromParent();
    }
    void stock(int sprites);

    engine::Node& m_layer;
    std::deque<engine::Sprite*> m_free;
};

/// All that the table's objects know of the scene: where to draw, with what, and for whom.
struct Stage {
    Stage(engine::Node& tableLayer, const Title& shownTitle, Chair chair);

    /// A new sprite on the layer, hidden.
    engine::Sprite& addSprite(engine::SpriteFrame frame, int z, float scale = 1);
    /// One from the stock, hidden, to be drawn over the fish.
    engine::Sprite& takeSprite(engine::SpriteFrame frame);

    engine::Node& layer;
    const Title& title;
    const Chair ownChair;
    const TableView view;
    const TitleResources resources;
    CCCSpriteManager sprites;
};

/// The small circle on which a seat's cards float.
class Swing {
public:
    void advance() { m_angle = angle_range(m_angle + kFullTurn / kTicksPerRound); }
    FPoint offset() const { return direction(m_angle) * kRadius; }

private:
    static constexpr float kTicksPerRound = 36;
    static constexpr float kRadius = 10;

    float m_angle = 0;
};

/// Steps through the frames of a picture, ten a second.
class FrameClock {
public:
    explicit FrameClock(int frames) : m_frames(frames) {}

    /// Returns whether the frame has changed.
    bool advance();
    int frame() const { return m_frame; }

private:
    int m_frames;
    int m_frame = 0;
    uint32_t m_changedAt = 0;
};

/// One tick of fading out. Returns false, with the nodes as they were, once they would be as good as gone.
bool fadeStep(engine::Node& first, engine::Node& second);

} // namespace lkpy_game
