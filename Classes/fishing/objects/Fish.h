#pragma once

#include "fishing/objects/Stage.h"
#include "fishing/protocol/Records.h"
#include "fishing/rules/BoundingBox.h"
#include "fishing/rules/Formations.h"

namespace lkpy_game {

enum class FishDrawKind { Plain, Dish, Crown };

/// The picture of one fish, which swims on the spot until it is told to die.
class FishSprite : public engine::Sprite {
public:
    /// One that `spins` shows its first frame turning.
    void initAnimate(FishKind kind, FishDrawKind drawKind, bool spins);
    void die();
    bool hasDied() const { return m_hasDied; }

private:
    void onSizeChanged() override;

    FishKind m_kind = 0;
    engine::Sprite* m_decoration = nullptr;
    bool m_hasDied = false;
};

/// The score on a caught fish. It stands for a moment and then fades.
class ScoreAnimation {
public:
    explicit ScoreAnimation(Stage& stage) : m_stage(stage) {}

    /// A score of 0 or less shows nothing.
    void Play(int64_t score);
    void stop() { CCCSpriteManager::putttf(m_label); }
    void OnFrame();
    void OnRender(FPoint point);

private:
    Stage& m_stage;
    engine::AtlasLabel* m_label = nullptr;
    int m_ticks = 0;
};

/// A fish that walks its trace, a point a tick. Until it is activated it does not move, show or count.
class Fish {
public:
    explicit Fish(Stage& stage) : m_stage(stage), m_score(stage) {}
    virtual ~Fish() = default;

    /// `serial` tells this life of a pooled object from its others.
    void Init(uint64_t serial, FishKind kind, FishId id, const FishTraits& traits);
    virtual void Uninit();

    void setTrace(FishTrace trace) { m_trace = std::move(trace); }
    void SetFishStop(FishStop stop) { m_stop = stop; }
    void activate() { m_active = true; }
    void setMultiple(int32_t multiple) { m_traits.multiple = multiple; }

    /// Returns whether the fish is finished: at the end of its trace, or done dying.
    bool OnFrame(bool frozen);
    virtual void OnRender(FPoint offset);
    /// Whether a bullet or net at that point has this fish.
    bool HitTest(FPoint point, FishId lockFishId) const
    {
        return m_canBeHit && std::abs(point.x - m_centre.x) <= m_reach && std::abs(point.y - m_centre.y) <= m_reach &&
               (lockFishId <= kNoFish || lockFishId == m_id) && m_box.ComputeCollision(point);
    }
    void CatchFish(int64_t score);

    uint64_t serial() const { return m_serial; }
    FishKind kind() const { return m_kind; }
    FishId id() const { return m_id; }
    int32_t multiple() const { return m_traits.multiple; }
    bool isActive() const { return m_active; }
    bool isCaught() const { return m_state == State::Caught; }
    /// Nothing past the end of the trace.
    std::optional<FPointAngle> GetCurPos() const;
    /// Where it will be that many ticks on, or where it ends.
    std::optional<FPoint> positionAfter(size_t ticks) const;
    bool isInSight() const;

protected:
    virtual void createSprites();
    virtual void placeSprites(FPointAngle point);
    void addSprite(FishKind kind, FishDrawKind drawKind);

    Stage& m_stage;
    std::vector<FishSprite*> m_sprites;

private:
    enum class State { New, Swimming, Caught };

    bool spins() const { return m_kind == kFishScreenSweep && m_stage.title.m_bRotateFish24; }
    void advance(bool frozen);
    /// Works the hit box out, once a tick.
    void CheckValid();

    uint64_t m_serial = 0;
    FishKind m_kind = kNoFishKind;
    FishId m_id = kNoFish;
    FishTraits m_traits;
    State m_state = State::New;
    bool m_active = false;
    bool m_canBeHit = false;
    FPoint m_centre;
    /// No corner of the box is further from the centre.
    float m_reach = 0;
    BoundingBox m_box;
    FishTrace m_trace;
    size_t m_index = 0;
    FishStop m_stop;
    ScoreAnimation m_score;
};

/// The fish that wears its growing multiple.
class FishLK : public Fish {
public:
    using Fish::Fish;

    void Uninit() override;
    void OnRender(FPoint offset) override;

private:
    void createSprites() override;
    void RenderMulriple(FPoint point);

    engine::AtlasLabel* m_multipleLabel = nullptr;
};

/// Three or four small fish in a row, each on a dish, which are caught as one.
class FishSanSi : public Fish {
public:
    using Fish::Fish;

private:
    void createSprites() override;
    void placeSprites(FPointAngle point) override;
};

} // namespace lkpy_game
