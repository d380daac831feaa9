#pragma once

#include "duel/att/LuckTimeView.h"

namespace att_game {

/// What a button does. The values are the buttons' tags; those up to `Start` are faces of the bottom buttons.
enum class Key {
    Record = 200,
    ReturnFromRecord,
    Add,
    Score,
    Clear,
    Subtract,
    Compare,
    Change,
    Max,
    ContinueGuess,
    Auto = 300,
    CancelAuto,
    Start,
    Big,
    Small,
    Finish,
};

/// The face of each bottom button; one without a face is hidden.
using BottomRow = std::array<std::optional<Key>, 5>;

enum class GameProcessType { LuckTime = 1, Normal = 2 };

/// The video-poker machine's screen. It holds no rules of play and sends nothing. Removing the hand cancels whatever
/// its animations would have called back.
class AttGameShow {
public:
    using Done = std::function<void()>;

    AttGameShow(engine::Node& parent, const std::function<void(Key)>& onKey);
    AttGameShow(const AttGameShow&) = delete;
    AttGameShow& operator=(const AttGameShow&) = delete;

    engine::Node& root() const { return m_root; }
    LuckTimeView& luckTime() { return m_luckTime; }

    void updateCreDit(int64_t credits) { engine::ui::setText(m_root, "creaditLab", std::to_string(credits)); }
    void updateUserGold(int64_t gold) { engine::ui::setText(m_root, "goldLab", std::to_string(gold)); }
    /// Also the pay table.
    void updateBet(uint32_t bet);
    void updateBouns(const BONUS& bonus);

    void showBottomBtnStatus(const BottomRow& row);
    void showGameProcess(GameProcessType process);
    void showRecordLayer(const RECORD_INFO& record);
    /// The result frame, which a touch removes.
    void showGameEnd(int64_t value);
    void animationWithGold(int count);

    void animationWithSendCard(const Hand& cards, Done done);
    void showRetainCard(const HeldFlags& held);
    HeldFlags heldCards() const;
    /// Turns the cards that are not held over to those of the hand.
    void animationWithDraw(const Hand& cards, Done done);
    /// Takes the hold markers off, for good.
    void fixCards();
    /// Highlights a paying hand for six seconds before `won`; calls `lost` at once.
    void animationWithJudgeWin(const Hand& cards, Done won, const Done& lost);
    bool hasHand() const { return !m_hand.empty(); }
    /// Ends the highlight and whatever the hand's animations would still do, and lays its faces in their places.
    void settleHand();
    void removeHandCards();

private:
    void updatePokerPoints(uint32_t bet);
    std::array<engine::Node*, 3> payLabels(size_t column) const;
    engine::Sprite& title(size_t column) const;
    engine::Vec2 cardPlace(size_t index) const;
    void endHighlight();

    engine::Node& m_root;
    engine::Node& m_payTable;
    LuckTimeView m_luckTime;
    std::vector<engine::Ref<AttCardSprite>> m_hand;
    /// Of the pay table, from 0.
    std::optional<size_t> m_litColumn;
};

} // namespace att_game
