/*
 * Holds the bank screen's state: the four panel nodes, which of them is up, and how a transfer
 * names its receiver. The `Bank` member carries out the requests.
 */
#pragma once

#include "PublicSrc/Bank.h"
#include "PublicSrc/BankRecords.h"
#include "hall/Screens.h"

namespace hall {

/// The hall's bank screen: opening the account, deposits and withdrawals, transfers, and the statement.
class BankShow : public SlidePage {
public:
    static constexpr int kTag = 1000;

    BankShow();
    void popBank();

protected:
    void init() override;

private:
    // The values index `m_panels`, so the order here and in `init` must agree.
    enum class Panel { Apply, SaveTake, Present, Record };

    // Usable only once `init` has filled the array; before that the pointers are null.
    engine::Node& panel(Panel which) const { return *m_panels[static_cast<size_t>(which)]; }
    void choose(Panel which);
    void show(Panel which);
    void updateScore();
    void limitAmount(Panel which);
    void setTransferMode(bool byNickName);

    void apply();
    void save();
    void take();
    void present();
    void showRecords(const BankRecords& records);

    Bank m_bank{{.showsWait = true, .opensInRoom = false}};
    std::array<engine::Node*, 4> m_panels{};
    // Can be `Apply` although `SaveTake` was asked for.
    Panel m_shown = Panel::SaveTake;
    bool m_byNickName = true;
    engine::Token m_recordsRequest;
};

} // namespace hall
