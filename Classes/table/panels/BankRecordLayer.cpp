#include "table/panels/BankRecordLayer.h"

#include "core/ScoreText.h"
#include "engine/ui/Ui.h"
#include "table/panels/PanelParts.h"

namespace wxhh_game {

using namespace engine;

namespace {

constexpr float kAmountWidth = 240;
constexpr float kFeeWidth = 220;

} // namespace

void BankRecordLayer::init()
{
    ui::addLayout(*this, "bank_res/LayerRecord.csb");
}

void BankRecordLayer::onEnterTransitionDidFinish()
{
    // A reply that is no statement is told like one without lines.
    keepOnStage(hall::requestBankRecords("请求数据中。。。", std::bind_front(&BankRecordLayer::datainit, this),
                                         [this] { datainit({}); }));
}

void BankRecordLayer::datainit(const hall::BankRecords& records)
{
    ui::get(*this, "Text_tip").setVisible(records.empty());
    auto& list = ui::get<ui::ListView>(*this, "ListView_record");
    list.removeAllItems();
    for (const hall::BankRecord& record : records) {
        Node& row = list.pushItem(ui::loadLayout("bank_res/LayerRecordRow.json"));
        ui::setText(row, "date", record.date);
        ui::setText(row, "type", record.type);
        table::setFitted(row, "swap_score", getScorewithComma(record.swapScore), kAmountWidth);
        table::setFitted(row, "revenue", getScorewithComma(record.revenue), kFeeWidth);
    }
}

} // namespace wxhh_game
