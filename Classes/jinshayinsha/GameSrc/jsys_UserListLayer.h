#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "jinshayinsha/GameSrc/Protocol.h"

namespace jsys_game {

/// The bet panel: twelve areas with a bar chart of all bets. It sends the player's bets, and shows a bet only when the
/// server announces it.
class UserListLayer : public engine::Layer {
public:
    explicit UserListLayer(std::function<void()> quit) : m_quit(std::move(quit)) {}

    /// Showing starts a new game; hiding remembers the own bets for the repeat button.
    void Visible(bool shown);
    void SetAnimalMutiple(const Multipliers& multipliers);
    void SetSelfScore(int64_t money);
    /// Adds a game's result to the own money.
    void SetGetScore(int64_t result);
    void SetPrizeScore(int64_t amount);
    void SetPlayerBet(const Stakes& own);
    void SetPlayerAllBet(const Stakes& totals);
    void SetAlarmClock(const std::string& text);
    engine::Sprite& getHistory(size_t index);

    void onPlaceJetton(const CMD_S_PlayBet& bet);
    void OnBetClear(const CMD_S_BetClear& clear);

private:
    struct AreaWidgets {
        engine::Node* column;
        engine::AtlasLabel* total;
        engine::AtlasLabel* own;
        engine::AtlasLabel* multiplier;
    };

    void init() override;
    void initAreas();
    void showOwnUser();
    void ChangeSore();
    void repeatLastBets() const;
    void SendBetData(size_t area, int64_t amount) const;
    void OnPlayBet(size_t area, int64_t amount, bool own);
    void OnAnimationPlayBet(size_t area, bool own);
    void DisplayBet();
    void DisplayAllBet() const;
    int64_t GetColumn(int64_t amount) const;
    void SetDisplay(std::string_view name, int64_t amount);

    const std::function<void()> m_quit;
    std::array<AreaWidgets, kAreas> m_areas{};
    Stakes m_totals;
    Stakes m_own;
    Stakes m_lastOwn;
    int64_t m_chipStep = 10;
    int64_t m_money = 0;
};

} // namespace jsys_game
