/*
 * Shows one of four panels at a time and turns the player's input into requests to `m_bank`. Each
 * action reads its boxes, stops with a hint at the first missing entry, and otherwise sends. The
 * answers come back through the callbacks set in `init`, which refresh the balances or change the
 * panel. Balances and the account's state are read from `HallDataMgr` whenever they are needed,
 * not kept here.
 */
#include "hall/BankShow.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/Prompts.h"
#include "core/ScoreText.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;
// How long an excessive amount stays in the box before it is replaced.
constexpr float kLimitDelay = 0.3f;
constexpr float kBalanceWidth = 200;

constexpr Choice kSaveTakeTab{"bank_saveTake_btn", "bank_res/bank_saveTake_Icon.png",
                              "bank_res/bank_saveTakeBtn_0.png"};
constexpr Choice kPresentTab{"bank_present_btn", "bank_res/bank_present_Icon.png", "bank_res/bank_presentBtn_0.png"};
constexpr Choice kRecordTab{"bank_record_btn", "bank_res/bank_recordIcon.png", "bank_res/bank_recordBtn_0.png"};
constexpr Choice kById{"Button_id", "plazz/check_ok.png", "plazz/check_no.png"};
constexpr Choice kByNickName{"Button_nick", "plazz/check_ok.png", "plazz/check_no.png"};

} // namespace

BankShow::BankShow() : SlidePage("bank_res/Bank.csb", "back_btn") {}

void BankShow::init()
{
    SlidePage::init();
    // The order must match the `Panel` enumeration, whose values index this array. The panels are
    // also added before the clicks are bound, because buttons such as `Button_id` belong to a
    // panel but are looked up from the root.
    m_panels = {&ui::addLayout(root(), "bank_res/Apply.csb"), &ui::addLayout(root(), "bank_res/SaveTake.csb"),
                &ui::addLayout(root(), "bank_res/Present.csb"), &ui::addLayout(root(), "bank_res/Record.csb")};
    ui::onClick(root(), kSaveTakeTab.button, [this] { choose(Panel::SaveTake); });
    ui::onClick(root(), kPresentTab.button, [this] { choose(Panel::Present); });
    ui::onClick(root(), kRecordTab.button, [this] { choose(Panel::Record); });
    ui::onClick(root(), "bank_apply_btn", [this] { apply(); });
    ui::onClick(root(), "Button_save", [this] { save(); });
    ui::onClick(root(), "Button_take", [this] { take(); });
    ui::onClick(root(), "Button_present", [this] { present(); });
    ui::onClick(root(), kById.button, [this] { setTransferMode(false); });
    ui::onClick(root(), kByNickName.button, [this] { setTransferMode(true); });
    limitAmount(Panel::SaveTake);
    limitAmount(Panel::Present);

    m_bank.onOpened = [this] { show(Panel::SaveTake); };
    m_bank.onSuccess = [this] { updateScore(); };
    m_bank.onInfo = [this] {
        updateScore();
        announce(UserDataChange::Money);
        if (m_bank.info().transferAllowed)
            ui::get(root(), kPresentTab.button).setVisible(true);
    };
    // Calls `show` directly: `m_shown` already starts as `SaveTake`, so `choose` would return
    // without doing anything.
    show(Panel::SaveTake);
    setTransferMode(true);
    updateScore();
}

void BankShow::popBank()
{
    slideIn(kSlideSeconds, [this] { m_bank.sendInsureInfo(); });
}

void BankShow::choose(Panel which)
{
    // Compares with the panel that is really up. While `Apply` stands in for `SaveTake`, a tap on
    // the deposit tab therefore gets through and checks again whether the bank is enabled.
    if (which == m_shown)
        return;
    show(which);
    if (which == Panel::Record)
        m_recordsRequest = requestBankRecords("正在获取数据...", std::bind_front(&BankShow::showRecords, this));
}

void BankShow::show(Panel which)
{
    // Until the bank is enabled, `Apply` takes the place of `SaveTake`. The tabs below go by
    // `which` instead of `m_shown`, so the deposit tab is still marked as chosen then.
    m_shown = which == Panel::SaveTake && !HallDataMgr::getInstance().bankEnabled ? Panel::Apply : which;
    for (Node* each : m_panels)
        each->setVisible(each == &panel(m_shown));
    kSaveTakeTab.show(root(), which == Panel::SaveTake);
    kPresentTab.show(root(), which == Panel::Present);
    kRecordTab.show(root(), which == Panel::Record);
}

void BankShow::updateScore()
{
    const auto& data = HallDataMgr::getInstance();
    setFittedText(panel(Panel::SaveTake), "user_gold", getScorewithComma(data.gold), kBalanceWidth);
    // Both panels show the bank's balance, but only `SaveTake` has the gold in hand as well.
    for (const Panel which : {Panel::SaveTake, Panel::Present})
        setFittedText(panel(which), "bank_gold", getScorewithComma(data.bankGold), kBalanceWidth);
}

// Replaces an amount above the limit by the limit, after a short delay. One box serves both
// deposits and withdrawals, so its limit is the larger balance: with 5000 in hand and 2000 in the
// bank, `SaveTake` lets 5000 stand and cuts 6000 to 5000, while `Present` cuts both to 2000.
void BankShow::limitAmount(Panel which)
{
    auto& box = ui::get<ui::EditBox>(panel(which), "amount");
    // A function instead of a number, so that the balances are read afresh both when the text
    // changes and when it is corrected.
    const auto limit = [which] {
        const auto& data = HallDataMgr::getInstance();
        return which == Panel::SaveTake ? std::max(data.gold, data.bankGold) : data.bankGold;
    };
    box.onChange([&box, limit](const std::string& text) {
        if (!exceedsAmount(text, limit()))
            return box.unschedule("limit");
        box.scheduleOnce("limit", kLimitDelay, [&box, limit] {
            box.setText(std::to_string(limit()));
            // Typing resumes only if the box can still be seen and no pop-up has opened during the
            // delay.
            if (box.isShown() && !HallDataMgr::getInstance().currentPopLayer())
                box.beginEditing();
        });
    });
}

// The flag decides more than the look: `present` sends it along with the target, to tell whether
// that text is a nickname or an id. For an id the box is switched to numeric input.
void BankShow::setTransferMode(bool byNickName)
{
    m_byNickName = byNickName;
    Node& page = panel(Panel::Present);
    kById.show(page, !byNickName);
    kByNickName.show(page, byNickName);
    ui::get(page, "Rec_ID").setVisible(!byNickName);
    ui::get(page, "Rec_Nick").setVisible(byNickName);
    ui::get<ui::EditBox>(page, "target").setMode(byNickName ? ui::EditBox::Mode::Any : ui::EditBox::Mode::Numeric);
}

void BankShow::apply()
{
    const std::string& password = typedText(panel(Panel::Apply), "password");
    const std::string& repeated = typedText(panel(Panel::Apply), "repeated");
    if (checkNewBankPassword(password, repeated))
        m_bank.sendInsureEnable(password);
}

void BankShow::save()
{
    // Without a usable amount nothing is sent. Unlike a withdrawal, a deposit needs no password.
    const auto amount = parseAmount(typedText(panel(Panel::SaveTake), "amount"));
    if (!amount)
        return showHint("存款不能为0");
    m_bank.sendSaveScore(*amount);
}

void BankShow::take()
{
    const auto amount = parseAmount(typedText(panel(Panel::SaveTake), "amount"));
    const std::string& password = typedText(panel(Panel::SaveTake), "password");
    if (!amount)
        return showHint("取款不能为0");
    if (password.empty())
        return showHint("请输入密码");
    m_bank.sendTakeScore(*amount, password);
}

void BankShow::present()
{
    Node& page = panel(Panel::Present);
    const std::string& target = typedText(page, "target");
    const auto amount = parseAmount(typedText(page, "amount"));
    const std::string& password = typedText(page, "password");
    // Checked from top to bottom, so the player gets one hint at a time, and the first one's
    // wording follows the transfer mode.
    if (target.empty())
        return showHint(m_byNickName ? "请输入玩家昵称" : "请输入玩家id");
    if (!amount)
        return showHint("请输入赠送金币数目");
    if (password.empty())
        return showHint("请输入银行密码");
    m_bank.sendTransferScore(*amount, password, m_byNickName, target);
}

void BankShow::showRecords(const BankRecords& records)
{
    ui::get(panel(Panel::Record), "no_records").setVisible(records.empty());
    auto& list = ui::get<ui::ListView>(panel(Panel::Record), "records");
    // Each answer replaces the whole list, so rows never pile up over several visits.
    list.removeAllItems();
    for (const BankRecord& record : records) {
        Node& row = list.pushItem(ui::loadLayout("bank_res/RecordRow.csb"));
        ui::setText(row, "date", record.date);
        ui::setText(row, "type", record.type);
        ui::setText(row, "swap_score", std::to_string(record.swapScore));
        ui::setText(row, "revenue", std::to_string(record.revenue));
    }
}

} // namespace hall
