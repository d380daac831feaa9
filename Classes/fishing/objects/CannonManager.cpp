/*
 * Holds what each seat's gun is doing and mirrors it in sprites and labels. Most setters just
 * record a value, and OnRender copies angles, multiples and scores to the pictures on every frame;
 * gun pictures and the visibility of a seat's parts change at once. LoadGameResource has to run
 * before rendering, switching guns or asking for the muzzle, since it creates the nodes that these
 * reach through plain pointers.
 */
#include "fishing/objects/CannonManager.h"

#include "engine/Caches.h"
#include "engine/Text.h"
#include "fishing/rules/Scores.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr Size kDigit{14, 19};
constexpr Color kScoreColor{249, 179, 0};
constexpr float kMultipleScale = 0.7F;
constexpr float kScoreScale = 0.85F;
constexpr float kGunSetBack = 20;
constexpr float kMarkerSeconds = 10;
// The result of sideOf is the index here, so the order has to match its values.
constexpr std::array kMarkerSides{"Top", "Right", "Bottom", "Left"};

} // namespace

CannonManager::CannonManager(Stage& stage) : m_stage(stage)
{
    for (Chair chair = 0; chair < kSeats; ++chair)
        m_seats[chair].angle = baseRotation(chair);
}

void CannonManager::LoadGameResource()
{
    for (Chair chair = 0; chair < kSeats; ++chair) {
        loadSeat(chair);
        // Hiding walks the parts list, so it has to follow loadSeat, which fills it.
        ShowCannon(chair, false);
    }
}

void CannonManager::loadSeat(Chair chair)
{
    Seat& seat = m_seats[chair];
    const TableView& view = m_stage.view;
    // Whatever goes through here is shown and hidden together by ShowCannon.
    const auto addPart = [&](Node& part, const PointPosTurnClass& points) {
        view.place(part, view.seatPoint(points, chair), baseRotation(chair));
        seat.parts.push_back(&part);
    };
    addPart(m_stage.addSprite(picture("board.png"), kZSeat), kPosBoard);
    addPart(m_stage.addSprite(picture("seat.png"), kZSeat), kPosSeat);
    addPart(m_stage.addSprite(picture(format("deco%d.png", chair + 1)), kZSeat), kPosDeco);

    seat.gun = &m_stage.addSprite(picture("gun1_0.png"), kZGun);
    seat.gun->setName(format("gun%d", chair));
    addPart(*seat.gun, kPosGun);
    // addPart has just put the gun on kPosGun, so the shift of 20 against the inward direction has
    // to come after it.
    view.place(*seat.gun, view.seatPoint(kPosGun, chair) - inwards(chair) * kGunSetBack);

    // Kept out of the parts list, because its visibility also depends on the bullet kind; OnRender
    // decides it and places the card.
    seat.ionCard = &m_stage.addSprite(picture("card_ion.png"), kZSeat);
    addPart(m_stage.addSprite(picture("score_box.png"), kZSeat), kPosScoreBox);

    seat.multipleLabel = &addDigits(kZGun, kGreen, kMultipleScale);
    seat.multipleLabel->setName(format("multiple%d", chair));
    seat.multipleLabel->setAnchor(kAnchorCenter);
    addPart(*seat.multipleLabel, kPosCannonMul);

    seat.scoreLabel = &addDigits(kZSeat, kScoreColor, kScoreScale);
    seat.scoreLabel->setName(format("score%d", chair));
    seat.scoreLabel->setAnchor(kAnchorRight);
    addPart(*seat.scoreLabel, kPosScore);
}

AtlasLabel& CannonManager::addDigits(int z, Color color, float scale)
{
    // The text starts empty and is filled in by OnRender.
    auto& label = m_stage.layer.addAt<AtlasLabel>({.z = z}, "", gettexturefullpath2("/images/cannon_num.png"), kDigit);
    label.setColor(color);
    label.setScale(scale);
    return label;
}

void CannonManager::OnRender()
{
    const TableView& view = m_stage.view;
    for (Chair chair = 0; chair < kSeats; ++chair) {
        const Seat& seat = m_seats[chair];
        seat.gun->setRotation(view.rotation(seat.angle));
        seat.multipleLabel->setText(std::to_string(seat.multiple));
        seat.scoreLabel->setText(std::to_string(seat.fishScore));
        // One swing serves all seats, so their cards sway in step. It moves on in OnFrame, not
        // here.
        view.place(*seat.ionCard, view.seatPoint(kPosCardIon, chair) + m_ionSwing.offset(), baseRotation(chair));
        // An ion gun whose player has gone keeps its kind until the server ends the ion time.
        seat.ionCard->setVisible(seat.shown && isIon(seat.kind));
    }
}

void CannonManager::SetFishScore(Chair seat, int64_t amount)
{
    if (isSeat(seat))
        m_seats[seat].fishScore = addScores(m_seats[seat].fishScore, amount);
}

void CannonManager::ResetFishScore(Chair seat)
{
    if (isSeat(seat))
        m_seats[seat].fishScore = 0;
}

void CannonManager::SetCannonMulriple(Chair seat, int32_t multiple)
{
    if (isSeat(seat))
        m_seats[seat].multiple = multiple;
}

void CannonManager::SetCurrentAngle(Chair seat, float aimAngle)
{
    if (isSeat(seat))
        m_seats[seat].angle = aimAngle;
}

void CannonManager::Switch(Chair seat, BulletKind kind)
{
    if (!isSeat(seat))
        return;
    m_seats[seat].kind = kind;
    // The first number tells ion guns from the others and the second is the band: a kind of band 2
    // that is not ion gives gun1_2.png.
    m_seats[seat].gun->setPicture(format("gun%d_%d.png", isIon(kind) ? 2 : 1, bandOf(kind)));
}

// The gun keeps the picture from the last Switch, while the ion card and the muzzle's reach go by
// the new kind.
void CannonManager::Fire(Chair seat, BulletKind kind)
{
    if (isSeat(seat))
        m_seats[seat].kind = kind;
}

void CannonManager::ShowCannon(Chair seat, bool visible)
{
    if (!isSeat(seat))
        return;
    // OnRender reads this flag for the ion card, which the loop below does not touch.
    m_seats[seat].shown = visible;
    for (Node* part : m_seats[seat].parts)
        part->setVisible(visible);
}

void CannonManager::ShowHereInfo(Chair seat)
{
    if (!isSeat(seat))
        return;
    const char* side = kMarkerSides[static_cast<size_t>(sideOf(seat))];
    Sprite& marker = m_stage.addSprite(m_stage.resources.texture(format("images/youHere%s.png", side)), kZSeatMarker);
    marker.setName("seatMarker");
    m_stage.view.place(marker, GetCannonPos(seat));
    // No pointer to the marker is kept; it takes itself off the layer after ten seconds.
    marker.runAction(act::sequence(act::delay(kMarkerSeconds), act::removeSelf()));
}

FPoint CannonManager::GetCannonPos(Chair seat) const
{
    return isSeat(seat) ? m_stage.view.seatPoint(kPosBoard, seat) : FPoint{};
}

FPoint CannonManager::GetMuzzlePosExcusion(Chair seat) const
{
    constexpr float kBulletLead = 17.5F;
    constexpr float kIonLead = 28.5F;
    if (!isSeat(seat))
        return {};
    const Seat& state = m_seats[seat];
    const Vec2 scale = m_stage.view.scale();
    const FPoint gun = m_stage.view.seatPoint(kPosGun, seat);
    // Measured from the gun's middle: a gun 100 high reaches 50 + 17.5 = 67.5 for bullets and 50 +
    // 28.5 = 78.5 for ion shots, before scaling. The vertical scale is applied in whatever
    // direction the gun points.
    const float reach = (state.gun->size().height / 2 + (isIon(state.kind) ? kIonLead : kBulletLead)) * scale.y;
    // Gun angles run a quarter turn ahead of those that direction takes, hence the subtraction.
    return FPoint{gun.x * scale.x, gun.y * scale.y} + direction(state.angle - kQuarterTurn) * reach;
}

bool CannonManager::CanFire(Chair seat, FPoint target) const
{
    // The qualified name is needed, as plain CanFire would find this member instead of the free
    // function.
    return isSeat(seat) && lkpy_game::CanFire(seat, GetCannonPos(seat), target);
}

} // namespace lkpy_game
