/*
 * Builds the header from a layout and keeps it in step with the hall data. buildHeader() has to
 * run before the transition ends, because onEnterTransitionDidFinish() works on the nodes it
 * creates. From then on notifyFreshInfo() copies changed values from the hall data to the widgets.
 * LevelUpgrade() goes the other way: it writes the server's new amounts to the hall data and then
 * redraws the gold.
 */
#include "hall/HallHeader.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "PublicSrc/Prompts.h"
#include "core/HeaderRequest.h"
#include "core/ScoreText.h"
#include "engine/ui/Ui.h"
#include "hall/BankShow.h"
#include "hall/Notice.h"
#include "hall/Personal.h"
#include "hall/Reward.h"
#include "hall/Setting.h"
#include "hall/WebNotice.h"
#include "hall/shop/Shop.h"

namespace hall {

using namespace engine;

namespace {

constexpr Size kNickNameBox{150, 30};
constexpr int kNickNameFont = 24;
constexpr float kGoldWidth = 135;
constexpr float kHeadSize = 90;
constexpr Vec2 kHeadPosition{53, 53};
constexpr Vec2 kNoticePosition{568, 514};

std::shared_ptr<Node> sized(const std::shared_ptr<HeaderRequest>& head)
{
    head->setHeadSize(kHeadSize);
    return head;
}

} // namespace

void HallHeader::buildHeader(const std::string& layout, Vec2 nickNamePosition)
{
    m_root = &addAt({.tag = kTagRoot});
    m_root->setSize(kDesignSize);
    stretchToView(*m_root);
    m_sceneNode = &ui::addLayout(*m_root, layout, 0, kTagSceneNode);

    m_nickName = &m_sceneNode->addAt<ClipText>({.position = nickNamePosition, .name = "nick_name"}, kNickNameBox,
                                               HallDataMgr::getInstance().nickName, kNickNameFont);
    // With the left anchor the given position marks the left edge of the box, so names of
    // different lengths begin at the same place.
    m_nickName->setAnchorPoint(kAnchorLeft);
    showGold();
    bindShortcuts();
}

void HallHeader::bindShortcuts()
{
    Node& node = sceneNode();
    ui::onClick(node, "head_back_btn", [this] { openPage(*this, &Personal::popPersonal); });
    ui::onClick(node, "bank_btn", [this] { openPage(*this, &BankShow::popBank); });
    for (const char* name : {"btn_purchase", "shop_btn", "Rechange_btn"})
        ui::onClick(node, name, [this] { openPage(*this, &Shop::popShop); });
    ui::onClick(node, "Signed_btn", [this] { Reward::open(*this); });
    ui::onClick(node, "RankingButton", [this] { popUp<WebNotice>(*this); });
    ui::onClick(node, "set_btn", [this] { addAt<Setting>({.z = kScreenOrder}); });
    ui::onClick(node, "rank_btn", [this] { addAt<RankingPage>({.z = kScreenOrder}); });
    ui::onClick(node, "share_btn", [this] { openSharePanel(); });
}

void HallHeader::openSharePanel()
{
    Node& panel = addHallLayout(*this, "share_res/share.csb");
    panel.setZOrder(kScreenOrder);
    // The handler can hold the panel by reference, because the button belongs to the panel and
    // goes with it.
    ui::onClick(panel, "share_close", [&panel] { panel.removeFromParent(); });
}

void HallHeader::onEnterTransitionDidFinish()
{
    if (HallDataMgr::getInstance().loginType != LoginType::None)
        showHead(sized(HeaderRequest::createOwn()));
    // The layer can enter the stage more than once; the check keeps a second marquee from being
    // laid over the first.
    if (!m_notice)
        m_notice = root().addAt<Notice>({.position = kNoticePosition});
    // The gold may have changed since buildHeader() drew it, when no listener was there to report
    // it.
    showGold();
    keepOnStage(events().listen(qvEvent_User_Data_Change, std::bind_front(&HallHeader::notifyFreshInfo, this)));
}

void HallHeader::showHead(const std::shared_ptr<Node>& head)
{
    // Without this, a new picture would be stacked on the old one.
    m_head.remove();
    head->setPosition(kHeadPosition);
    // The picture becomes a child of the button, so kHeadPosition counts from the button's own
    // corner.
    m_head = ui::get(sceneNode(), "head_back_btn").addChild(head);
}

void HallHeader::showGold()
{
    setFittedText(sceneNode(), "user_score", getScorewithComma(HallDataMgr::getInstance().gold), kGoldWidth);
}

void HallHeader::notifyFreshInfo(UserDataChange change)
{
    const auto& data = HallDataMgr::getInstance();
    // An unspecified change redraws the name and the gold. The picture is left alone, as it is
    // loaded anew just for HeadPicture.
    const bool everything = change == UserDataChange::Unspecified;
    if (everything || change == UserDataChange::NickName)
        m_nickName->setString(data.nickName);
    if (everything || change == UserDataChange::Money || change == UserDataChange::Balance)
        showGold();
    if (change == UserDataChange::HeadPicture)
        showHead(sized(HeaderRequest::createwithFaceID(data.faceId, data.customFaceId, data.userId, data.gender)));
}

void HallHeader::LevelUpgrade(wire::Reader in)
{
    // The gold takes bytes 0 to 7, the ingots 8 to 15, and the message follows from 16. Both
    // numbers are read before the one check, so a record too short for them changes neither the
    // data nor the display.
    const int64_t gold = in.i64(0);
    const int64_t ingot = in.i64(8);
    if (!in.ok())
        return;
    auto& data = HallDataMgr::getInstance();
    data.gold = gold;
    data.ingot = ingot;
    showGold();
    showMessage("", in.tailText(16));
}

} // namespace hall
