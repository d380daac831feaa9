#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "table/betting/wheel/TableState.h"

namespace table::wheel {

/// Drives the layout's "bankListBg": who holds the bank, who waits for it, and the button that applies and cancels.
/// It sends nothing.
class BankerPanel {
public:
    static constexpr int kTagApply = 12;
    static constexpr int kTagCancel = 13;

    BankerPanel(engine::Node& root, const TableState& table);

    /// Changes to it are shown by the operations below.
    Banker& banker() { return m_banker; }
    bool isOwnBank() const { return isOwnChair(m_banker.chair); }
    engine::ui::Button& button() const { return m_button; }

    /// Stays as it is when the banker's user is not known.
    void showBanker();
    void setSystemBankInfo();
    void setBankInfo(const UserData& user);
    void showRounds() const;
    void showScore() const;
    void showApplicants(bool shown) const { m_applicants.setVisible(shown); }
    /// The button offers to cancel while the own user holds the bank or waits for it.
    void updateButton(bool enabled = true) const;

    void onApplyBanker(Chair chair);
    void onCancelBanker(Chair chair);
    void onChangeBanker(Chair chair);

private:
    void setApplayBtnStatus(bool apply, bool enabled) const;
    std::shared_ptr<engine::Node> createApplyBankInfoView(const UserData& user) const;
    void removeBankInfoFromBankListView(Chair chair) const;

    const TableState& m_table;
    engine::Node& m_info;
    engine::ui::ListView& m_applicants;
    engine::ui::Button& m_button;
    Banker m_banker;
};

} // namespace table::wheel
