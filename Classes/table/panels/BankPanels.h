#pragma once

#include "PublicSrc/Bank.h"
#include "engine/Node.h"

namespace table {

struct BankPanelTraits;

/// A bank with pages: opening the account, saving and taking, giving, and perhaps the statement. It works on the bank
/// route that is in force, and removes itself.
class BankPanel : public engine::Layer {
public:
    /// The full form has tabs; the in-game form has one page.
    enum class Form { Full, InGame };

    /// Enables or disables the save button, which the tables allow only between rounds.
    void updategamesave(bool enabled);

protected:
    BankPanel(const BankPanelTraits& traits, Form form);
    void init() override;

private:
    void openinit();
    void typeinit();
    void accessinit(const char* layout);
    void gameaccessinit();
    void presentedinit();
    void onOpened();
    void chooseTab(const std::string& tab);
    void chooseTargetKind(bool byNickName);
    void updateScore();
    void clearPasswords();

    const BankPanelTraits& m_traits;
    const Form m_form;
    hall::Bank m_bank;
    engine::Node* m_frame = nullptr;
    engine::Ref<> m_open;
    engine::Ref<> m_access;
    engine::Ref<> m_present;
    engine::Ref<> m_records;
    bool m_byNickName = false;
    bool m_maySave = true;
};

/// The wheels' bank: one page that only takes gold out. It removes itself.
class WithdrawalPanel : public engine::Layer {
protected:
    explicit WithdrawalPanel(const hall::BankHabits& habits) : m_bank(habits) {}

private:
    void init() override;
    void onExit() override;
    void initUi();
    void updateScore();

    hall::Bank m_bank;
};

} // namespace table

namespace brnn_game {

/// The hundred-player table's bank.
class BankLayer : public table::BankPanel {
public:
    explicit BankLayer(Form form = Form::Full);
    static std::shared_ptr<BankLayer> createWithGame() { return engine::make<BankLayer>(Form::InGame); }

private:
    void init() override;
};

} // namespace brnn_game

namespace wxhh_game {

/// The five-suit table's bank. During a game it takes the in-game form whichever is asked for.
class BankLayer : public table::BankPanel {
public:
    explicit BankLayer(Form form = Form::Full);
    static std::shared_ptr<BankLayer> createWithGame() { return engine::make<BankLayer>(Form::InGame); }
};

} // namespace wxhh_game

namespace hcjlb_game {

/// The luxury-car wheel's bank.
class GameBankLayer : public table::WithdrawalPanel {
public:
    GameBankLayer() : WithdrawalPanel({.updatesRoomUser = true}) {}
};

} // namespace hcjlb_game

namespace jsys_game {

/// The animal wheel's bank.
class GameBankLayer : public table::WithdrawalPanel {
public:
    GameBankLayer() : WithdrawalPanel({.updatesRoomUser = true, .shiftsRoomUser = true}) {}
};

} // namespace jsys_game
