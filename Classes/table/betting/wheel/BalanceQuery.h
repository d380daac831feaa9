#pragma once

#include "PublicSrc/Bank.h"
#include "PublicSrc/Prompts.h"

namespace table::wheel {

/// Asks the bank for the player's gold and tells every screen when the answer has come.
class BalanceQuery {
public:
    BalanceQuery()
    {
        m_bank.onInfo = [] { hall::announce(UserDataChange::Unspecified); };
    }

    void sendInsureInfo() { m_bank.sendInsureInfo(); }

private:
    hall::Bank m_bank;
};

} // namespace table::wheel
