#include "table/panels/BankPanels.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/ScoreText.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/panels/BankForms.h"
#include "table/panels/BankRecordLayer.h"
#include "table/panels/PanelParts.h"

using namespace engine;

namespace table {

/// How one game's bank looks and behaves. The layouts of all games give their widgets the same names.
struct BankPanelTraits {
    struct Layouts {
        const char* frame;
        const char* open;
        const char* access;
    };
    /// What stands before the amounts in their labels.
    struct Prefixes {
        const char* gold = "";
        const char* bankGold = "";
        const char* givable = "";
    };
    /// The texts of the target's row. Without a placeholder the layout's stays.
    struct Target {
        const char* caption;
        const char* placeholder = nullptr;
    };

    hall::BankHabits habits;
    Layouts full;
    Layouts inGame;
    const char* tabs;
    const char* present;
    Prefixes prefixes;
    float amountWidth;
    Target byId;
    Target byNickName;
    /// A page is hidden when its tab is left, not built anew each time.
    bool keepsPages = false;
    /// The in-game page has no save button, and during a game the fee tip does not speak of saving.
    bool onlyTakesInGame = false;
    /// Every answer to a move of gold empties the password boxes.
    bool clearsPasswords = false;
    /// A newly opened account gets the tabs on the hall route and the in-game page on the room route, whatever the
    /// form.
    bool opensByRoute = false;
};

namespace {

constexpr BankPanelTraits kHundredBank{
    .habits = {.quotesTarget = true},
    .full = {"bank_res/hundred/Frame.json", "bank_res/hundred/Open.json", "bank_res/hundred/Access.json"},
    .inGame = {"bank_res/hundred/GameFrame.json", "bank_res/hundred/GameOpen.json", "bank_res/hundred/GameAccess.json"},
    .tabs = "bank_res/hundred/Tabs.json",
    .present = "bank_res/hundred/Present.json",
    .amountWidth = 160,
    .byId = {"接收ID："},
    .byNickName = {"接收昵称："},
    .keepsPages = true,
};

constexpr BankPanelTraits::Layouts kFiveSuitLayouts{"bank_res/LayerBank.csb", "bank_res/LayerOpen.csb",
                                                    "bank_res/LayerAccess.csb"};
constexpr BankPanelTraits kFiveSuitBank{
    .habits = {.confirmsInRoom = false},
    .full = kFiveSuitLayouts,
    .inGame = kFiveSuitLayouts,
    .tabs = "bank_res/LayerType.csb",
    .present = "bank_res/LayerPresent.csb",
    .prefixes = {"携带:", "存款:", "银行存款:"},
    .amountWidth = 320,
    .byId = {"赠送ID:", "请输入赠送ID"},
    .byNickName = {"赠送昵称:", "请输入赠送昵称"},
    .onlyTakesInGame = true,
    .clearsPasswords = true,
    .opensByRoute = true,
};

constexpr char kAccessTab[] = "CheckBox_access";
constexpr char kPresentTab[] = "CheckBox_present";
constexpr char kRecordTab[] = "CheckBox_record";
constexpr char kAmountBox[] = "TextField_score";
constexpr char kPasswordBox[] = "TextField_pass";
constexpr char kTargetBox[] = "TextField_user";
constexpr float kGivableWidth = 480;
constexpr float kDropSeconds = 0.17f;

/// The wheels' digit strip draws '/' as a comma.
std::string wheelDigits(int64_t gold)
{
    constexpr size_t kLongest = 16;
    const std::string text = getGoldStr(std::to_string(gold), '/');
    return text.size() > kLongest ? text.substr(0, kLongest - 2).append("..") : text;
}

} // namespace

BankPanel::BankPanel(const BankPanelTraits& traits, Form form) : m_traits(traits), m_form(form), m_bank(traits.habits)
{
}

void BankPanel::init()
{
    m_frame = &ui::get(ui::addLayout(*this, (m_form == Form::Full ? m_traits.full : m_traits.inGame).frame), "frame");
    closeOnTap(*this, "Button_return");

    m_bank.onOpened = [this] { onOpened(); };
    m_bank.onInfo = [this] { updateScore(); };
    m_bank.onFailure = [this] { clearPasswords(); };
    m_bank.onSuccess = [this] {
        updateScore();
        clearPasswords();
    };

    if (!HallDataMgr::getInstance().bankEnabled)
        openinit();
    else if (m_form == Form::Full)
        typeinit();
    else
        gameaccessinit();
}

void BankPanel::updategamesave(bool enabled)
{
    m_maySave = enabled;
    if (m_access)
        ui::get<ui::Button>(*m_access, "Button_save").setActive(enabled);
}

void BankPanel::openinit()
{
    Node& page = ui::addLayout(*m_frame, (m_form == Form::Full ? m_traits.full : m_traits.inGame).open);
    m_open = page;
    ui::onClick(page, "Button_open", [this, &page] {
        submitOpen(m_bank, typed(page, "TextField_set_pass"), typed(page, "TextField_ensure_pass"));
    });
}

void BankPanel::onOpened()
{
    if (!m_open)
        return;
    m_open.remove();
    const bool onHallRoute = HallDataMgr::getInstance().bankRoute == BankRoute::Hall;
    if (m_traits.opensByRoute ? onHallRoute : m_form == Form::Full)
        typeinit();
    else
        gameaccessinit();
}

void BankPanel::typeinit()
{
    Node& bar = ui::addLayout(*m_frame, m_traits.tabs, 1);
    std::vector<std::string> tabs{kAccessTab, kPresentTab};
    if (bar.find(kRecordTab))
        tabs.emplace_back(kRecordTab);
    bar.add<Choices>(bar, tabs, [this](const std::string& tab) {
        chooseTab(tab);
        return true;
    });
    chooseTab(kAccessTab);
}

void BankPanel::chooseTab(const std::string& tab)
{
    for (const Ref<>& page : {m_access, m_present, m_records}) {
        if (page && m_traits.keepsPages)
            page->setVisible(false);
        else
            page.remove();
    }
    const Ref<>& kept = tab == kAccessTab ? m_access : tab == kPresentTab ? m_present : m_records;
    if (kept)
        kept->setVisible(true);
    else if (tab == kAccessTab)
        accessinit(m_traits.full.access);
    else if (tab == kPresentTab)
        presentedinit();
    else
        m_records = m_frame->add<wxhh_game::BankRecordLayer>();
}

void BankPanel::accessinit(const char* layout)
{
    m_bank.sendInsureInfo();
    Node& page = ui::addLayout(*m_frame, layout);
    m_access = page;
    capAmount(ui::get<ui::EditBox>(page, kAmountBox), AmountCap::LargerBalance);
    ui::onClick(page, "Button_save", [this, &page] { submitSave(m_bank, typed(page, kAmountBox)); });
    ui::onClick(page, "Button_take",
                [this, &page] { submitTake(m_bank, typed(page, kAmountBox), typed(page, kPasswordBox)); });
    updategamesave(m_maySave);
    updateScore();
}

void BankPanel::gameaccessinit()
{
    accessinit(m_traits.inGame.access);
    if (!m_traits.onlyTakesInGame)
        return;
    ui::get(*m_access, "Button_save").setVisible(false);
    ui::get(*m_access, "Button_take").setPositionX(m_access->size().width / 2);
}

void BankPanel::presentedinit()
{
    Node& page = ui::addLayout(*m_frame, m_traits.present);
    m_present = page;
    page.add<Choices>(page, std::vector<std::string>{"CheckBox_id", "CheckBox_nick"}, [this](const std::string& box) {
        chooseTargetKind(box == "CheckBox_nick");
        return true;
    });
    chooseTargetKind(false);
    capAmount(ui::get<ui::EditBox>(page, kAmountBox), AmountCap::BankGold);
    ui::onClick(page, "Button_ensure_present", [this, &page] {
        submitTransfer(m_bank, typed(page, kAmountBox), typed(page, kPasswordBox), m_byNickName,
                       typed(page, kTargetBox));
    });
    updateScore();
}

void BankPanel::chooseTargetKind(bool byNickName)
{
    m_byNickName = byNickName;
    const auto& texts = byNickName ? m_traits.byNickName : m_traits.byId;
    ui::setText(*m_present, "Text_tip_user", texts.caption);
    auto& box = ui::get<ui::EditBox>(*m_present, kTargetBox);
    box.setText({});
    box.setMode(byNickName ? ui::EditBox::Mode::Any : ui::EditBox::Mode::Numeric);
    if (texts.placeholder)
        box.setPlaceholder(texts.placeholder);
}

void BankPanel::updateScore()
{
    const auto& data = HallDataMgr::getInstance();
    const auto& prefixes = m_traits.prefixes;
    const std::string bankGold = getScorewithComma(data.bankGold);
    if (m_present)
        setFitted(*m_present, "Text_insure_score", prefixes.givable + bankGold, kGivableWidth);
    if (!m_access)
        return;
    setFitted(*m_access, "Text_user_score", prefixes.gold + getScorewithComma(data.gold), m_traits.amountWidth);
    setFitted(*m_access, "Text_insure_score", prefixes.bankGold + bankGold, m_traits.amountWidth);
    ui::setText(*m_access, "Text_tip",
                m_traits.onlyTakesInGame && data.inGame
                    ? format("温馨提示：取出游戏币将扣除%d‰手续费", m_bank.info().takeFeePerMille)
                    : feeTip(m_bank.info()));
}

void BankPanel::clearPasswords()
{
    for (const Ref<>& page : {m_access, m_present}) {
        if (page && m_traits.clearsPasswords)
            ui::get<ui::EditBox>(*page, kPasswordBox).setText({});
    }
}

void WithdrawalPanel::init()
{
    initUi();
    m_bank.onInfo = [this] { updateScore(); };
    keep(events().listen(qvEvent_User_Data_Change, [this](UserDataChange) { updateScore(); }));
    updateScore();
    m_bank.sendInsureInfo();
}

void WithdrawalPanel::initUi()
{
    ui::addLayout(*this, "studioUi/gameBankLayer.json");
    closeOnTap(*this, "exitBtn");
    capAmount(ui::get<ui::EditBox>(*this, "goldInput"), AmountCap::LargerBalance);
    ui::onClick(*this, "takeOutBtn",
                [this] { submitTake(m_bank, typed(*this, "goldInput"), typed(*this, "pwdInput")); });
}

void WithdrawalPanel::onExit()
{
    hall::announce(UserDataChange::Money);
}

void WithdrawalPanel::updateScore()
{
    const auto& data = HallDataMgr::getInstance();
    ui::get<AtlasLabel>(*this, "topBg/scoreNum").setText(wheelDigits(data.gold));
    ui::get<AtlasLabel>(*this, "topBg/ingotNum").setText(wheelDigits(data.bankGold));
    ui::setText(*this, "tipLabel", feeTip(m_bank.info()));
}

} // namespace table

brnn_game::BankLayer::BankLayer(Form form) : BankPanel(table::kHundredBank, form) {}

void brnn_game::BankLayer::init()
{
    BankPanel::init();
    // Only the full form's frame hangs from the top edge, and drops in from there.
    if (Node* hanger = find("hanger")) {
        const Vec2 rest = hanger->position();
        hanger->setPositionY(rest.y + ui::get(*hanger, "frame").size().height);
        hanger->runAction(act::ease(act::Ease::SineOut, act::moveTo(table::kDropSeconds, rest)));
    }
}

wxhh_game::BankLayer::BankLayer(Form form)
    : BankPanel(table::kFiveSuitBank, HallDataMgr::getInstance().inGame ? Form::InGame : form)
{
}
