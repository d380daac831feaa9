#pragma once

#include "PublicSrc/BankRecords.h"
#include "engine/Node.h"

namespace wxhh_game {

/// The statement page of the five-suit table's bank. It asks the web service when it comes on stage.
class BankRecordLayer : public engine::Node {
private:
    void init() override;
    void onEnterTransitionDidFinish() override;
    void datainit(const hall::BankRecords& records);
};

} // namespace wxhh_game
