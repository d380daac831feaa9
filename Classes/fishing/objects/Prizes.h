#pragma once

#include "fishing/objects/CannonManager.h"
#include "fishing/objects/Pool.h"

namespace lkpy_game {

/// A spinning coin on its way to a cannon. It keeps its sprite, hidden, while it is in the pool.
class Coin {
public:
    explicit Coin(Stage& stage);

    void launch(FPoint from, FPoint to, float heading);
    void hide() { m_sprite.setVisible(false); }
    /// Returns whether it has arrived.
    bool OnFrame();
    void OnRender(FPoint offset);

private:
    const TableView& m_view;
    engine::SpriteFrame m_strip;
    engine::Sprite& m_sprite;
    FrameClock m_spin;
    Trace m_trace;
    size_t m_index = 0;
};

/// The coins that spring up from caught fish.
class CoinManager {
public:
    explicit CoinManager(Stage& stage) : m_stage(stage) {}

    void LoadGameResource();
    /// One or two rows along the fish's heading, the longer the higher the score.
    void BuildCoin(FPointAngle fish, FPoint cannon, int64_t score);
    void OnFrame();
    void OnRender(FPoint offset);
    size_t count() const { return m_active.size(); }

private:
    void buildRow(FPoint centre, float heading, int coins, FPoint cannon);
    void putCoin(std::unique_ptr<Coin> coin);

    Stage& m_stage;
    std::vector<std::unique_ptr<Coin>> m_active;
    Pool<Coin> m_pool;
};

/// The prize wheels, which show a big win at its seat.
class Bingo {
public:
    Bingo(Stage& stage, const CannonManager& cannons) : m_stage(stage), m_cannons(cannons) {}

    void LoadGameResource();
    /// Starts the seat's wheel afresh; nothing for an amount of 0 or less.
    void SetBingoInfo(Chair seat, int64_t amount);
    void OnFrame(float seconds);
    FPoint GetBingoPos(Chair seat) const;

private:
    struct Wheel {
        static constexpr int kFrames = 10;

        engine::Sprite* sprite = nullptr;
        engine::AtlasLabel* label = nullptr;
        FrameClock spin{kFrames};
        float shownSeconds = 0;
    };

    Stage& m_stage;
    const CannonManager& m_cannons;
    engine::SpriteFrame m_frames;
    PerSeat<Wheel> m_wheels;
};

} // namespace lkpy_game
