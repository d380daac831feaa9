#pragma once

#include "duel/common/Duel.h"
#include "duel/common/Panels.h"
#include "duel/common/Seat.h"
#include "table/TableSession.h"

namespace duel {

struct ChipStyle {
    /// With the number of one of three pictures.
    const char* picture = nullptr;
    float scale = 1;
    /// The foot of the pile.
    engine::Vec2 pile;
};

/// What tells the two five-seat tables apart, besides their play.
struct DuelTraits {
    table::TableTraits session;
    const char* layout = nullptr;
    SeatStyle seat;
    CardStyle card;
    ChipStyle chip;
    float dealSeconds = 0;
    ChatStyle chat;
    bool chatsInAntiCheatRoom = true;
    SettingStyle settings;
};

/// A five-seat table without its game: the stay, the seats, the pop-ups, chips and dealing.
class DuelTable : public engine::Layer, public table::TableListener {
public:
    TipStack& tips() const { return m_tips; }

protected:
    /// One card on its way from the middle of the table.
    struct Deal {
        Card card = kNoCard;
        /// In the card area.
        engine::Vec2 place;
        float delay = 0;
        float scale = 1;
        bool turnsUp = false;
    };

    explicit DuelTable(const DuelTraits& traits);

    void init() override;

    /// Fills the information panel's texts and head picture.
    virtual void setUserInfo(engine::Node& panel, const UserData& user) = 0;
    /// A user has been put on the seat of that chair.
    virtual void onSeated(Chair /*chair*/) {}
    /// The own user is ready; `entering` when the whole user record has said so.
    virtual void onOwnReady(bool entering) = 0;
    virtual void userInfoEvent(const Seat& seat);

    engine::Node& root() const { return m_root; }
    engine::ui::Button& button(std::string_view path) const;
    Seat& seatOf(Chair chair) { return m_seats[(chair + kChairs - m_ownChair) % kChairs]; }
    Chair chairOf(const Seat& seat) const { return static_cast<Chair>((m_ownChair + seat.index()) % kChairs); }
    std::vector<Seat>& seats() { return m_seats; }
    Chair ownChair() const { return m_ownChair; }
    int64_t totalStakes() const { return std::accumulate(m_stakes.begin(), m_stakes.end(), int64_t{0}); }

    /// Takes the own chair, and clears cards, chips and stakes for a game that starts or is restored.
    void clearTable();
    void showStartButton(bool show) const { button("startBtn").setVisible(show); }
    static int randomChip();
    void addChip(engine::Vec2 from, int picture);
    void flyChipsTo(Chair winner);
    CardSprite& addCard(Chair chair, const Deal& deal);
    /// A user's gold after a game, which is never negative.
    void settleGold(Chair chair, int64_t change);
    void showScore(Chair chair, int64_t score);
    void playResultSound(bool won);
    /// Plays a cached animation in the middle of the table; nothing when it is not cached.
    void playEffect(const std::string& animation, const std::string& firstFrame, float delay);
    /// Takes away an animation that is still playing, whose moment has passed.
    void stopEffect(const std::string& animation);
    /// Replaces the information panel's head picture, and shows the name and gold that both tables' panels have.
    static void showIdentity(engine::Node& panel, const UserData& user, engine::Vec2 headAt, float headSize);

    /// While set, leaving asks first.
    bool m_gameRunning = false;
    /// Who is still in the game.
    ByChair<bool> m_playing{};
    /// What each chair has put in during this game.
    ByChair<int64_t> m_stakes{};

private:
    void OnUserEnter(const UserPtr& user) override { updateSeat(user, true); }
    void OnUserStatus(const UserPtr& user) override { updateSeat(user, false); }
    void onChat(const tagChatRecord& line) override;
    void onBackKey() override { m_session->requestLeave(m_gameRunning); }
    void onUserDataChanged(UserDataChange what) override;

    void takeOwnChair();
    void selfInfoInit();
    void updateSeat(const UserPtr& user, bool entering);
    Seat* findSeat(uint32_t userId);
    void openChat();

    const DuelTraits m_traits;
    engine::Node& m_root;
    engine::Node& m_chips;
    TipStack& m_tips;
    UserInfoPanel m_info;
    table::TableSession* m_session = nullptr;
    std::vector<Seat> m_seats;
    std::vector<ChatEntry> m_history;
    Chair m_ownChair = 0;
};

/// One of the package's "sound_res" effects, without folder and ending.
void playSound(const std::string& name);

/// Enabled and white, or disabled and grey.
void offer(engine::ui::Button& button, bool enabled);

template <class GameLayer>
std::shared_ptr<engine::Scene> sceneWith()
{
    auto scene = engine::make<engine::Scene>();
    scene->add<GameLayer>();
    return scene;
}

} // namespace duel
