#pragma once

#include <string>

namespace ddz_game {

/// The operator's web service behind the prize wheel. It outlives the wheels, so that a draw that fails leaves the slot
/// and the code of the one before. Each request blocks, for five seconds at most.
class PrizeService {
public:
    static constexpr int kSlots = 10;

    static PrizeService& getInstance();

    /// Asks which slot the next spin stops on. Returns whether the transfer succeeded.
    bool GetPrize();
    int drawnSlot() const { return m_tagPrize; }

    /// Claims the slot's prize, and sets `HallDataMgr::prizeGranted` to the answer.
    bool UpdataLoadInfo(int slot) const;

private:
    /// Takes the slot and the code from a draw's reply, which is not empty.
    void GetPrizehtml(const std::string& reply);

    int m_tagPrize = 0;
    /// Signs the claim. It must not be logged.
    std::string m_safeCode;
};

} // namespace ddz_game
