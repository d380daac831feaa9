/*
 * Joins the panels into one screen and spreads the table's events over them. `changeStateUi` sets
 * sound, tip, panels and betting for a phase. When the wheel's light stops, `onLightStopped`
 * brings the scores up to date and has the bank asked for the gold. The board itself keeps the
 * latest wins and the user list while that is open.
 */
#include "table/betting/wheel/LogoBoard.h"

#include "PublicSrc/Prompts.h"
#include "core/AudioMgr.h"
#include "engine/Audio.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/betting/wheel/Widgets.h"

using namespace engine;

namespace table::wheel {
namespace {

using betting::Phase;

constexpr int kUserListZ = 100;
constexpr float kInvitationDelay = 1;
constexpr char kInvitationKey[] = "invitation";

void playOnce(const char* music)
{
    if (!AudioMgr::getInstance().filterAudio())
        audio().playMusic(music, false);
}

} // namespace

// Members are built in the order of their declaration. The traits and the layout come first
// because the panels read them, and `m_traits` is used since `traits` has already been moved from.
LogoBoard::LogoBoard(const TableState& table, BoardTraits traits)
    : m_table(table), m_traits(std::move(traits)), m_layout(ui::addLayout(*this, "studioUi/gameLayer.json", 1)),
      m_bankerPanel(m_layout, table), m_bar(m_layout, table, m_traits.sendBet), m_ownPanel(m_layout, table),
      m_panels(add<SlidingPanels>(m_layout, m_traits.lead)),
      m_wheel(add<LogoWheel>(m_layout, [this] { onLightStopped(); }))
{
}

void LogoBoard::init()
{
    keep(events().listen(qvEvent_User_Data_Change, [this](UserDataChange) { m_ownPanel.updateMyChipNum(); }));
    ui::onClick(m_layout, "userListBtn", [this] { openUserList(); });
    ui::onClick(m_layout, "recordBtn", [this] { toggleShown(ui::get(m_layout, "recordBg")); });
    ui::onClick(m_layout, "bankListBtn", [this] { toggleShown(ui::get(m_layout, "bankListBg")); });
}

void LogoBoard::changeStateUi(Phase phase)
{
    auto& sound = AudioMgr::getInstance();
    sound.stopBackGroundMusic();
    // Without this, a phase that ends within the one-second delay would let the invitation to bet
    // sound in the next one.
    unschedule(kInvitationKey);
    m_panels.setPhase(phase);
    m_bankerPanel.showApplicants(phase != Phase::Result);
    // The banker may not bet against the own bank, so the banker has to be set before the phase.
    m_bar.setOpen(phase == Phase::Betting && !m_bankerPanel.isOwnBank());
    switch (phase) {
    case Phase::Free:
        playOnce("sound_res/BACK_GROUND_FREE.wav");
        showTip("studioUi/free_time.png");
        break;
    case Phase::Betting:
        sound.playGameStartAudio();
        // The callback runs after this function has returned. That works because `sound` refers to
        // the `AudioMgr` instance and not to a local object.
        scheduleOnce(kInvitationKey, kInvitationDelay, [&sound] { sound.playEffect("sound_res/PLEASE_ADD_GOLD.wav"); });
        showTip("studioUi/tip_bet.png");
        break;
    case Phase::Result:
        playOnce("sound_res/BACK_GROUND_DRAW.wav");
        showTip("studioUi/Settlement/tuibao35.png");
        break;
    }
}

void LogoBoard::showTip(const char* picture) const
{
    ui::get<Sprite>(m_layout, "tableBg/countTip").setPicture(picture);
}

void LogoBoard::onLightStopped()
{
    hall::announce(UserDataChange::Unspecified);
    m_traits.sendInsureInfo();
    // The own bank's gold has come with the room's score during the run and is shown with the result.
    if (m_bankerPanel.isOwnBank())
        m_bankerPanel.showBanker();
    else
        m_bankerPanel.showScore();
    m_ownPanel.showScore();
}

void LogoBoard::onGameRecord(const Records& records)
{
    m_records = records;
    updateRecord();
}

// The oldest win drops out at the front: 0, 5, 7, 6, 1, 7, 6, 4 followed by 3 becomes 5, 7, 6, 1,
// 7, 6, 4, 3.
void LogoBoard::addRecord(int logo)
{
    std::shift_left(m_records.begin(), m_records.end(), 1);
    m_records.back() = logo;
    updateRecord();
}

void LogoBoard::updateRecord() const
{
    for (size_t index = 0; index < m_records.size(); ++index) {
        ui::get<Sprite>(m_layout, format("recordImg%zu", index))
            .setPicture(format("studioUi/record%d.png", m_records[index]));
    }
}

void LogoBoard::onUserTracked(const UserPtr& user)
{
    // The list is served before the check for the banker, since it concerns every user and the
    // panel only one.
    const bool left = TableUsers::hasLeft(*user);
    if (m_userList && left)
        m_userList->removeUserInfoFromUserListView(user->userId);
    else if (m_userList)
        m_userList->addUserInfo(user);

    if (user->chair != m_bankerPanel.banker().chair)
        return;
    // Only the drawing falls back to the system. The banker record keeps its chair until
    // `onChangeBanker`.
    if (left)
        m_bankerPanel.setSystemBankInfo();
    else
        m_bankerPanel.setBankInfo(*user);
}

void LogoBoard::openUserList()
{
    // The old layer goes first, so there is one list at most.
    m_userList.remove();
    m_userList = addAt<UserListLayer>({.z = kUserListZ}, m_table);
}

} // namespace table::wheel
