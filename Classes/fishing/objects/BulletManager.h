#pragma once

#include "fishing/objects/FishManager.h"

namespace lkpy_game {

/// A shot that flies in straight lines, rebounds from the table's border, and opens into a net where it meets a fish.
class Bullet {
public:
    explicit Bullet(Stage& stage) : m_stage(stage) {}

    /// Sets off along the shot's angle.
    void init(const Shot& shot, const BulletTraits& traits, FPoint from);
    void Uninit();

    /// Returns whether the bullet is used up.
    bool OnFrame();
    void OnRender(FPoint offset);
    void CastingNet();

    const Shot& shot() const { return m_shot; }
    bool isNet() const { return m_state == State::Net; }
    bool IsValid() const { return m_index < m_trace.size(); }
    FPoint GetCurPos() const { return IsValid() ? m_trace[m_index] : FPoint{}; }

private:
    enum class State { New, Flying, Net };

    /// Also drops the lock, so that the bullet takes any fish from here on.
    void ReboundBullet();
    void fly(FPoint from, FPoint to);
    void showNetFrame();

    Stage& m_stage;
    Shot m_shot;
    BulletTraits m_traits;
    State m_state = State::New;
    Trace m_trace;
    size_t m_index = 0;
    int m_netFrame = 0;
    engine::SpriteFrame m_netFrames;
    engine::Sprite* m_bulletSprite = nullptr;
    engine::Sprite* m_netSprite = nullptr;
};

/// Owns the bullets of all seats, and tests them against the fish.
class BulletManager {
public:
    BulletManager(Stage& stage, FishManager& fish, const LockFishManager& locks);

    void LoadGameResource();
    /// A locked shot leads its fish. There is no bullet for an angle that is no number, or when absurdly many fly.
    void Fire(FPoint from, Shot shot, const BulletTraits& traits);
    void OnFrame();
    void OnRender(FPoint offset);

    const std::vector<std::unique_ptr<Bullet>>& bullets() const { return m_active; }

private:
    std::optional<float> leadAngle(FPoint from, const Shot& shot, float speed) const;
    /// Returns whether the bullet is used up.
    bool step(Bullet& bullet);
    void putBullet(std::unique_ptr<Bullet> bullet);

    Stage& m_stage;
    FishManager& m_fish;
    const LockFishManager& m_locks;
    std::vector<std::unique_ptr<Bullet>> m_active;
    Pool<Bullet> m_pool;
};

} // namespace lkpy_game
