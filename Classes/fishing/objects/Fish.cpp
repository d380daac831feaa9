/*
 * Runs a fish from its first appearance to the end of its death animation. Init prepares a pooled
 * object, which then waits until it has a trace and is activated. From there each OnFrame moves it
 * along the trace and afterwards refreshes the hit data that HitTest reads, while OnRender puts
 * sprites and labels at the current point. CatchFish stops the walk, and the fish counts as
 * finished once its first sprite has died. The derived fish change which sprites are made and how
 * they are placed.
 */
#include "fishing/objects/Fish.h"

#include "engine/Caches.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace lkpy_game {

using namespace engine;

namespace {

// New sprites wait here, since a fish that is not active yet is not placed by OnRender.
constexpr Vec2 kOutOfSight{-500, -500};
constexpr float kFadeInSeconds = 1;
constexpr float kStillDeathSeconds = 1;
/// A death of so few frames is drawn out by a pause.
constexpr size_t kMostShortDeathFrames = 4;
constexpr float kShortDeathPause = 0.5F;

constexpr Color kScoreColor{251, 248, 65};
constexpr Color kMultipleColor{187, 9, 12};
constexpr int kScoreStandingTicks = 20;
// Taken off on each tick after the standing time: from an opacity of 255, 49 steps lead to 10,
// where the label is given back.
constexpr int kScoreFadeStep = 5;
constexpr int kFaintestScore = 10;

constexpr float kGroupSpacing = 120;

Action turnForever()
{
    constexpr float kSecondsPerTurn = 4.5F;
    return act::forever(act::rotateBy(kSecondsPerTurn, 360));
}

void playCatchSounds(FishKind kind)
{
    constexpr FishKind kFirstTalkingFish = 9;
    constexpr FishKind kLastTalkingFish = kFirstPrizeFish - 1;
    lkpy_PlaySound("sounds/catch.wav");
    if (kind >= kFirstPrizeFish) {
        lkpy_PlaySound("sounds/superarm.wav");
    } else if (kind >= kFirstTalkingFish) {
        const int line = engine::random().between(1, kind == kLastTalkingFish ? 3 : 2);
        // File names count kinds from 1, so kind 9 asks for a file that starts with fish10.
        lkpy_PlaySound(format("sounds/fish%d_%d.wav", kind + 1, line));
    }
}

} // namespace

void FishSprite::initAnimate(FishKind kind, FishDrawKind drawKind, bool spins)
{
    m_kind = kind;
    if (drawKind != FishDrawKind::Plain) {
        // Added before the frame gives the sprite its size, so that onSizeChanged can centre it.
        // The negative z puts it behind the fish.
        m_decoration = &addAt<Sprite>({.z = -1}, drawKind == FishDrawKind::Dish ? "dishpng" : "kingpng");
        m_decoration->runAction(turnForever());
    }
    const Animation* swim = animations().find(swimAnimationName(kind));
    if (swim && !swim->frames.empty()) {
        setFrame(swim->frames.front());
        runAction(spins ? turnForever() : act::forever(act::animate(*swim)));
    }
    setOpacity(0);
    runAction(act::fadeIn(kFadeInSeconds));
}

void FishSprite::onSizeChanged()
{
    if (m_decoration)
        m_decoration->setPosition(size().center());
}

void FishSprite::die()
{
    // Swimming repeats forever, so it has to be stopped before the death can play.
    stopAllActions();
    Action death = act::delay(kStillDeathSeconds);
    if (const Animation* frames = animations().find(deathAnimationName(m_kind))) {
        // A death of 4 frames waits half a second first, one of 5 starts at once. A kind without a
        // death animation stays still for a second instead.
        const bool isShort = frames->frames.size() <= kMostShortDeathFrames;
        death = act::sequence(act::delay(isShort ? kShortDeathPause : 0), act::animate(*frames));
    }
    // The flag is set last, because Fish::advance takes it as the sign to end the fish.
    runAction(act::sequence(death, act::hide(), [this] { m_hasDied = true; }));
}

void ScoreAnimation::Play(int64_t score)
{
    // A label from an earlier score goes back first, even when the new score shows nothing.
    stop();
    if (score <= 0)
        return;
    m_ticks = 0;
    m_label = &m_stage.sprites.getttf(kScoreColor);
    m_label->setName("catchScore");
    m_label->setText(std::to_string(score));
}

void ScoreAnimation::OnFrame()
{
    if (!m_label || ++m_ticks <= kScoreStandingTicks)
        return;
    m_label->setOpacity(m_label->opacity() - kScoreFadeStep);
    if (m_label->opacity() <= kFaintestScore)
        stop();
}

void ScoreAnimation::OnRender(FPoint point)
{
    if (m_label)
        m_stage.view.place(*m_label, point);
}

void Fish::Init(uint64_t serial, FishKind kind, FishId id, const FishTraits& traits)
{
    m_serial = serial;
    m_kind = kind;
    m_id = id;
    m_traits = traits;
    // Half the diagonal, so a box of 60 by 80 gives 50. It holds at any rotation, which lets
    // HitTest turn distant points away before the costlier box test.
    m_reach = std::hypot(traits.width, traits.height) / 2;
    m_state = State::New;
    m_active = false;
    m_canBeHit = false;
    m_index = 0;
    m_stop = {};
    // Comes last, as the sprites are chosen by the kind set above.
    createSprites();
}

void Fish::Uninit()
{
    for (FishSprite* sprite : m_sprites)
        sprite->removeFromParent();
    // The layer's nodes are gone from here on, and FishSanSi counts this list when the object is
    // used again.
    m_sprites.clear();
    m_score.stop();
    m_trace = FishTrace();
}

void Fish::createSprites()
{
    if (isKingFish(m_kind))
        addSprite(m_kind - kFirstKingFish, FishDrawKind::Crown);
    else
        addSprite(m_kind, FishDrawKind::Plain);
}

void Fish::addSprite(FishKind kind, FishDrawKind drawKind)
{
    m_sprites.push_back(&m_stage.layer.addAt<FishSprite>({.position = kOutOfSight, .z = kZFish}));
    m_sprites.back()->setName("fish");
    m_sprites.back()->initAnimate(kind, drawKind, spins());
}

bool Fish::OnFrame(bool frozen)
{
    if (!m_active)
        return false;
    if (m_index < m_trace.size())
        advance(frozen);
    // Runs after the move, so bullets are tested against the position of this tick.
    CheckValid();
    return m_index >= m_trace.size();
}

void Fish::advance(bool frozen)
{
    switch (m_state) {
    case State::New:
        m_state = State::Swimming;
        break;
    case State::Swimming:
        // With a stop of 30 at index 50, the fish stays there for 30 further ticks and then swims
        // on. The stop also runs down while the fish are frozen.
        if (m_stop.count > 0 && m_index == m_stop.index)
            --m_stop.count;
        else if (!frozen)
            ++m_index;
        break;
    case State::Caught:
        m_score.OnFrame();
        if (m_sprites.front()->hasDied())
            m_index = m_trace.size();
        break;
    }
}

void Fish::CheckValid()
{
    m_canBeHit = m_state == State::Swimming && isInSight();
    if (m_canBeHit) {
        m_centre = m_trace[m_index];
        m_box = BoundingBox::CreateBoundingBox(m_traits.width, m_traits.height, m_trace[m_index]);
    }
}

void Fish::OnRender(FPoint offset)
{
    if (!m_active)
        return;
    const auto point = GetCurPos();
    // A finished fish can stay in the manager's list during a scene switch, so it has to be hidden
    // here.
    if (!point) {
        m_score.stop();
        for (FishSprite* sprite : m_sprites)
            sprite->setVisible(false);
    } else if (isCaught()) {
        m_score.OnRender(*point + offset);
    } else {
        placeSprites({*point + offset, point->angle});
    }
}

void Fish::placeSprites(FPointAngle point)
{
    const TableView& view = m_stage.view;
    FishSprite& sprite = *m_sprites.front();
    view.place(sprite, point);
    if (!isKingFish(m_kind))
        sprite.setScale(view.scale().x, view.scale().y);
    // A spinning fish is turned by its own action, which setting the rotation here would disturb.
    if (!spins())
        sprite.setRotation(view.rotation(point.angle));
}

void Fish::CatchFish(int64_t score)
{
    m_state = State::Caught;
    // Cleared at once, so that bullets tested later in the same tick pass through.
    m_canBeHit = false;
    m_score.Play(score);
    for (FishSprite* sprite : m_sprites)
        sprite->die();
    playCatchSounds(m_kind);
}

std::optional<FPointAngle> Fish::GetCurPos() const
{
    return m_index < m_trace.size() ? std::optional(m_trace[m_index]) : std::nullopt;
}

std::optional<FPoint> Fish::positionAfter(size_t ticks) const
{
    if (m_trace.empty())
        return std::nullopt;
    // In a trace of 100 points, 20 ticks on from index 90 gives the last point, 99. Stops and
    // freezing are not reckoned with.
    return m_trace[std::min(m_index + ticks, m_trace.size() - 1)];
}

bool Fish::isInSight() const
{
    return m_active && m_index < m_trace.size() && InsideScreen(m_trace[m_index]);
}

void FishLK::createSprites()
{
    Fish::createSprites();
    m_multipleLabel = &m_stage.sprites.getttf(kMultipleColor);
}

void FishLK::Uninit()
{
    CCCSpriteManager::putttf(m_multipleLabel);
    Fish::Uninit();
}

void FishLK::OnRender(FPoint offset)
{
    Fish::OnRender(offset);
    // The number shows only on a fish that is active, uncaught and still on its trace.
    if (const auto point = GetCurPos(); point && isActive() && !isCaught())
        RenderMulriple(*point + offset);
    else
        m_multipleLabel->setVisible(false);
}

void FishLK::RenderMulriple(FPoint point)
{
    m_multipleLabel->setText(std::to_string(multiple()));
    m_stage.view.place(*m_multipleLabel, point);
}

void FishSanSi::createSprites()
{
    struct Group {
        FishKind member;
        size_t count;
    };
    constexpr Group kGroups[] = {{3, 3}, {4, 3}, {6, 3}, {5, 4}, {7, 4}, {9, 4}};
    // One entry for each group kind, in order: the third group kind consists of three fish of kind
    // 6.
    const Group& group = kGroups[kind() - kFirstGroupFish];
    while (m_sprites.size() < group.count)
        addSprite(group.member, FishDrawKind::Dish);
}

void FishSanSi::placeSprites(FPointAngle point)
{
    // The trace point is the middle of the row: four fish stand at 180, 60, -60 and -180 along the
    // direction of travel, three at 120, 0 and -120.
    float ahead = kGroupSpacing * static_cast<float>(m_sprites.size() - 1) / 2;
    for (FishSprite* sprite : m_sprites) {
        m_stage.view.place(*sprite, point + direction(point.angle) * ahead, point.angle);
        ahead -= kGroupSpacing;
    }
}

} // namespace lkpy_game
