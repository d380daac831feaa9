/*
 * Converts between the table's design space and the screen, and supplies the sprites and small
 * timers that the table's objects share. TableView settles once, from the player's own chair,
 * whether the table is turned, and its conversions follow that flag so that points, angles and
 * seats agree. Stage bundles the view with the resources and a stock of sprites made in advance.
 */
#include "fishing/objects/Stage.h"

#include "engine/Director.h"
#include "fishing/threads/Sync.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr int kFirstStock = 1000;
constexpr int kFurtherStock = 100;
constexpr Vec2 kOffTable{-200, -200};
constexpr Size kScoreDigit{20, 23};

} // namespace

// The chair is tested first, so that sideOf is asked only about a real seat. Without one the table
// stays unturned.
TableView::TableView(Size window, Chair ownChair)
    : m_window(window), m_bLkpyTurnOver(isSeat(ownChair) && sideOf(ownChair) == Side::Top)
{
}

Chair TableView::TurnOverChair(Chair chair) const
{
    // Moves a chair by half the seats, so a second call leads back: of eight seats, 6 appears at
    // 2, and 2 at 6.
    return m_bLkpyTurnOver ? static_cast<Chair>((chair + kSeats / 2) % kSeats) : chair;
}

Vec2 TableView::lkpy_PointToLativePos(FPoint point) const
{
    const Vec2 scaled{point.x / kTableWidth * m_window.width, point.y / kTableHeight * m_window.height};
    // The table's y grows downwards and the screen's upwards, so the plain view flips y. A half
    // turn on top of that cancels this flip and mirrors x instead.
    return m_bLkpyTurnOver ? Vec2{m_window.width - scaled.x, scaled.y} : Vec2{scaled.x, m_window.height - scaled.y};
}

FPoint TableView::lkpy_LativePosToSrcPos(Vec2 position) const
{
    const FPoint scaled{position.x / m_window.width * kTableWidth, position.y / m_window.height * kTableHeight};
    // Has to stay the exact inverse of lkpy_PointToLativePos, or touches would miss what is drawn.
    return m_bLkpyTurnOver ? FPoint{kTableWidth - scaled.x, scaled.y} : FPoint{scaled.x, kTableHeight - scaled.y};
}

float TableView::rotation(float angle) const
{
    return toDegrees(angle_range(angle) + (m_bLkpyTurnOver ? kHalfTurn : 0));
}

void TableView::place(Node& node, FPoint point) const
{
    node.setPosition(lkpy_PointToLativePos(point));
    node.setVisible(true);
}

void TableView::place(Node& node, FPoint point, float angle) const
{
    place(node, point);
    node.setRotation(rotation(angle));
}

void TableView::placeScaled(Node& node, FPoint point, float angle) const
{
    place(node, point, angle);
    node.setScale(scale().x, scale().y);
}

CCCSpriteManager::CCCSpriteManager(Node& layer, int sprites) : m_layer(layer)
{
    stock(sprites);
}

void CCCSpriteManager::stock(int sprites)
{
    for (int made = 0; made < sprites; ++made) {
        m_free.push_back(&m_layer.addAt<Sprite>({.position = kOffTable, .z = kZFish}));
        // Bullets, nets and coins: what flies over the sea.
        m_free.back()->setName("flying");
        m_free.back()->setVisible(false);
    }
}

Sprite& CCCSpriteManager::getsprite()
{
    // Sprites that are put back leave the layer and do not return to the stock, so it runs dry in
    // time and is refilled by 100.
    if (m_free.empty())
        stock(kFurtherStock);
    Sprite& sprite = *m_free.front();
    m_free.pop_front();
    return sprite;
}

AtlasLabel& CCCSpriteManager::getttf(Color color)
{
    auto& label = m_layer.addAt<AtlasLabel>({.position = kOffTable, .z = kZDigits}, "0123456789",
                                            gettexturefullpath2("/images/credit_num.png"), kScoreDigit);
    label.setAnchor(kAnchorCenter);
    label.setColor(color);
    label.setVisible(false);
    return label;
}

Stage::Stage(Node& tableLayer, const Title& shownTitle, Chair chair)
    : layer(tableLayer), title(shownTitle), ownChair(chair), view(winSize(), chair), resources(shownTitle),
      sprites(tableLayer, kFirstStock)
{
}

Sprite& Stage::addSprite(SpriteFrame frame, int z, float scale)
{
    auto& sprite = layer.addAt<Sprite>({.position = kOffTable, .z = z}, std::move(frame));
    sprite.setScale(scale);
    sprite.setVisible(false);
    return sprite;
}

Sprite& Stage::takeSprite(SpriteFrame frame)
{
    Sprite& sprite = sprites.getsprite();
    sprite.setFrame(std::move(frame));
    // Stock sprites are made at the level of the fish and have to be raised above them.
    sprite.setZOrder(kZShots);
    return sprite;
}

bool FrameClock::advance()
{
    constexpr uint32_t kFrameMs = 100;
    const uint32_t now = GetTickCount();
    if (now - m_changedAt < kFrameMs)
        return false;
    // Counting from now, not from when the frame was due, means that a late call moves on by one
    // frame and does not catch up.
    m_changedAt = now;
    m_frame = (m_frame + 1) % m_frames;
    return true;
}

bool fadeStep(Node& first, Node& second)
{
    constexpr int kStep = 10;
    constexpr int kFaintest = 5;
    // The first node's opacity decides for both. From 255 it falls by tens to 15; the next step
    // would give 5, which counts as gone, so nothing is set.
    const int opacity = first.opacity() - kStep;
    if (opacity <= kFaintest)
        return false;
    first.setOpacity(opacity);
    second.setOpacity(opacity);
    return true;
}

} // namespace lkpy_game
