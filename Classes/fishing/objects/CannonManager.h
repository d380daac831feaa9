#pragma once

#include "fishing/objects/Stage.h"

namespace lkpy_game {

/// The eight seats: their fish scores, multiples, bullet kinds and aims, and the pictures that show them. A chair that
/// is no seat is ignored.
class CannonManager {
public:
    explicit CannonManager(Stage& stage);

    void LoadGameResource();
    void OnFrame() { m_ionSwing.advance(); }
    void OnRender();

    /// Adds the amount.
    void SetFishScore(Chair seat, int64_t amount);
    void ResetFishScore(Chair seat);
    int64_t GetFishScore(Chair seat) const { return isSeat(seat) ? m_seats[seat].fishScore : 0; }

    void SetCannonMulriple(Chair seat, int32_t multiple);
    void SetCurrentAngle(Chair seat, float aimAngle);
    float GetCurrentAngle(Chair seat) const { return isSeat(seat) ? m_seats[seat].angle : 0; }
    /// Sets the bullet kind and shows its gun.
    void Switch(Chair seat, BulletKind kind);
    /// Sets the bullet kind alone.
    void Fire(Chair seat, BulletKind kind);
    BulletKind GetCurrentBulletKind(Chair seat) const { return isSeat(seat) ? m_seats[seat].kind : 1; }

    void ShowCannon(Chair seat, bool visible);
    /// Points the seat out to the player for a while.
    void ShowHereInfo(Chair seat);

    /// Where bullets start and coins go.
    FPoint GetCannonPos(Chair seat) const;
    /// The gun's mouth, in screen points from the design space's origin.
    FPoint GetMuzzlePosExcusion(Chair seat) const;
    bool CanFire(Chair seat, FPoint target) const;

private:
    struct Seat {
        float angle = 0;
        BulletKind kind = kDefaultBulletKind;
        int32_t multiple = kDefaultMultiple;
        int64_t fishScore = 0;

        engine::Sprite* gun = nullptr;
        engine::Sprite* ionCard = nullptr;
        engine::AtlasLabel* multipleLabel = nullptr;
        engine::AtlasLabel* scoreLabel = nullptr;
        /// What is shown while somebody sits here.
        std::vector<engine::Node*> parts;
        bool shown = false;
    };

    void loadSeat(Chair chair);
    engine::AtlasLabel& addDigits(int z, engine::Color color, float scale);

    Stage& m_stage;
    PerSeat<Seat> m_seats;
    Swing m_ionSwing;
};

} // namespace lkpy_game
