/*
 * Flies the bullets of all seats one trace point per tick and turns them into nets on contact with
 * a fish. Fire takes a bullet from the pool and aims it, at a locked fish's future position where
 * it can. Each OnFrame then moves a bullet, tests it at its new position and, on a hit, opens the
 * net and reports the netted fish in the same tick. Used-up bullets give their sprites back before
 * they return to the pool.
 */
#include "fishing/objects/BulletManager.h"

#include "engine/Log.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr size_t kStockedBullets = 200;
constexpr size_t kMostBullets = 2000;
constexpr Size kNetCell{360, 360};
constexpr int kNetColumns = 4;
// Counted from 0: the tick of the hit shows frame 0, the next ten ticks show 1 to 10, and the tick
// after that ends the bullet.
constexpr int kLastNetFrame = 10;
// Indexed by the band of the bullet kind, so it needs an entry for each band.
constexpr std::array<const char*, kBands> kNets{"images/net/net2.png", "images/net/net2.png", "images/net/net3.png",
                                                "images/net/net4.png"};

} // namespace

void Bullet::init(const Shot& shot, const BulletTraits& traits, FPoint from)
{
    m_shot = shot;
    m_traits = traits;
    m_state = State::New;
    fly(from, GetTargetPoint(from, shot.angle));
    if (m_trace.empty())
        logWarning("BulletManager::Fire() trace_vector.size() == 0");

    const SpriteFrame picture = m_stage.resources.texture(bulletTextureKey(shot.kind, shot.seat));
    m_bulletSprite = &m_stage.takeSprite(picture.part({0, 0, picture.rect.width / 2, picture.rect.height}));
}

void Bullet::Uninit()
{
    CCCSpriteManager::putsprite(m_bulletSprite);
    CCCSpriteManager::putsprite(m_netSprite);
}

void Bullet::fly(FPoint from, FPoint to)
{
    m_trace = MathAide::BuildLinear<FPoint>(from, to, m_traits.speed);
    m_index = 0;
}

bool Bullet::OnFrame()
{
    // An empty trace makes the bullet invalid from the start, so it is released on its first tick.
    if (!IsValid())
        return true;
    switch (m_state) {
    case State::New:
        // The first tick leaves the index at 0, so the starting point is also tested for fish.
        m_state = State::Flying;
        break;
    case State::Flying:
        if (++m_index == m_trace.size())
            ReboundBullet();
        break;
    case State::Net:
        if (m_netFrame == kLastNetFrame)
            return true;
        ++m_netFrame;
        showNetFrame();
        break;
    }
    return !IsValid();
}

void Bullet::ReboundBullet()
{
    const FPoint start = m_trace.front();
    const FPoint end = m_trace.back();
    // The comparison is exact: a trace that ends just short of the border counts as touching no
    // side, and its direction is not mirrored.
    const bool atSide = end.x == 0 || end.x == kTableWidth;
    const bool atTopOrBottom = end.y == 0 || end.y == kTableHeight;
    const FPoint way = end - start;
    // A way of (300, 200) that ends at a side becomes (-300, 200).
    const FPoint mirrored{atSide ? -way.x : way.x, atTopOrBottom ? -way.y : way.y};

    m_shot.lockFishId = kNoFish;
    m_shot.angle = MathAide::CalcAngle(end + mirrored, end);
    // In a corner both parts of the way flip, so the bullet simply flies back to where this
    // stretch began.
    const FPoint next = atSide && atTopOrBottom ? start : GetTargetPoint(end, m_shot.angle);
    fly(end, next);
    if (m_trace.empty()) {
        logWarning(format("Rebound bullet create point vectorsize = 0 Front(%f,%f) Back(%f,%f) ", start.x, start.y,
                          end.x, end.y));
        logWarning(format("new angle=%f, pos(%f,%f,%f,%f) chairid=%d", m_shot.angle, end.x, end.y, next.x, next.y,
                          m_shot.seat));
    }
}

// The trace index stays as it is, which keeps the net at the point of the hit.
void Bullet::CastingNet()
{
    m_state = State::Net;
    m_netFrame = 0;
    m_netFrames = m_stage.resources.texture(kNets[bandOf(m_shot.kind)]);
    m_netSprite = &m_stage.takeSprite({});
    showNetFrame();
    lkpy_PlaySound("sounds/casting.wav");
}

void Bullet::showNetFrame()
{
    m_netSprite->setFrame(gridCell(m_netFrames, kNetCell, kNetColumns, m_netFrame));
}

void Bullet::OnRender(FPoint offset)
{
    if (IsValid())
        m_stage.view.placeScaled(isNet() ? *m_netSprite : *m_bulletSprite, GetCurPos() + offset, m_shot.angle);
}

BulletManager::BulletManager(Stage& stage, FishManager& fish, const LockFishManager& locks)
    : m_stage(stage), m_fish(fish), m_locks(locks)
{
}

void BulletManager::LoadGameResource()
{
    m_pool.stock(kStockedBullets, m_stage);
}

void BulletManager::Fire(FPoint from, Shot shot, const BulletTraits& traits)
{
    if (!isSeat(shot.seat) || !std::isfinite(shot.angle) || m_active.size() >= kMostBullets)
        return;
    // Without a usable lead the shot keeps the angle it came with.
    shot.angle = leadAngle(from, shot, traits.speed).value_or(shot.angle);
    m_active.emplace_back(m_pool.take(m_stage))->init(shot, traits, from);
}

std::optional<float> BulletManager::leadAngle(FPoint from, const Shot& shot, float speed) const
{
    if (shot.lockFishId <= kNoFish)
        return std::nullopt;
    // The number of trace points to the lock's present position serves as flight time: with 40
    // points, the shot aims at where the fish will be 40 ticks on. The flight to that new point is
    // not worked out again.
    const size_t ticks = MathAide::BuildLinear<FPoint>(from, m_locks.LockPos(shot.seat), speed).size();
    const auto meeting = ticks > 0 ? m_fish.LockFishReachPos(shot.lockFishId, ticks) : std::nullopt;
    return meeting ? std::optional(MathAide::CalcAngle(*meeting, from)) : std::nullopt;
}

bool BulletManager::step(Bullet& bullet)
{
    if (bullet.OnFrame())
        return true;
    if (!bullet.isNet() && m_fish.BulletHitTest(bullet.GetCurPos(), bullet.shot())) {
        bullet.CastingNet();
        // A net takes fish on this one tick; later ticks just play its frames.
        m_fish.NetHitTest(bullet.GetCurPos(), bullet.shot());
    }
    return false;
}

void BulletManager::putBullet(std::unique_ptr<Bullet> bullet)
{
    // The next init overwrites the sprite pointers, so the sprites must go back before the bullet
    // is pooled.
    bullet->Uninit();
    m_pool.put(std::move(bullet));
}

void BulletManager::OnFrame()
{
    releaseIf(m_active, std::bind_front(&BulletManager::step, this), std::bind_front(&BulletManager::putBullet, this));
}

void BulletManager::OnRender(FPoint offset)
{
    for (const auto& bullet : m_active)
        bullet->OnRender(offset);
}

} // namespace lkpy_game
