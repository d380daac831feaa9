#pragma once

#include "fishing/objects/CannonManager.h"

namespace lkpy_game {

/// Which fish each seat has locked: a dotted line to it, the seat's flag on it, a card of its kind, and the gun kept on
/// it. The fish manager says where the fish is.
class LockFishManager {
public:
    LockFishManager(Stage& stage, CannonManager& cannons) : m_stage(stage), m_cannons(cannons) {}

    void LoadGameResource();
    void OnFrame();
    void OnRender(FPoint offset);

    void SetLockFishID(Chair seat, FishId id);
    void SetLockFishKind(Chair seat, FishKind kind);
    FishId GetLockFishID(Chair seat) const { return m_locks.at(seat).id; }
    FishKind GetLockFishKind(Chair seat) const { return m_locks.at(seat).kind; }

    void UpdateLockTrace(Chair seat, FPoint fish);
    /// Ends the lock. The kind is remembered, so that the next lock can move on from it.
    void ClearLockTrace(Chair seat);
    /// The line's end; the origin while there is no line.
    FPoint LockPos(Chair seat) const;

private:
    struct Lock {
        FishId id = kNoFish;
        FishKind kind = kNoFishKind;
        Trace line;
        engine::Sprite* flag = nullptr;
        engine::Sprite* icon = nullptr;
        std::vector<engine::Sprite*> dots;
    };

    void render(Chair seat, FPoint offset);

    Stage& m_stage;
    CannonManager& m_cannons;
    PerSeat<Lock> m_locks;
    engine::SpriteFrame m_icons;
    Swing m_iconSwing;
};

} // namespace lkpy_game
