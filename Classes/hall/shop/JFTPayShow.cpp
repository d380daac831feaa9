#include "hall/shop/JFTPayShow.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/Ui.h"
#include "hall/shop/PayResults.h"

namespace hall {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

JFTPayShow::JFTPayShow() : SlidePage("pay_res/JFTScene.csb", "Button_back", kSlideSeconds) {}

void JFTPayShow::popPayShow()
{
    slideIn(kSlideSeconds);
}

void JFTPayShow::setPayType(const std::set<int>& apps, const std::string& productName, const std::string& priceText)
{
    HallDataMgr::getInstance().closePopLayer();
    ui::setText(root(), "Text_detailName", productName);
    ui::setText(root(), "Text_price_0", priceText);
    ui::setText(root(), "Text_price_1", priceText);
    auto& list = ui::get<ui::ListView>(root(), "ListView");
    for (const int app : apps) {
        Node& row = list.pushItem(ui::loadLayout("pay_res/PayRow.csb"));
        ui::get<Sprite>(row, "icon").setPicture(app == kPayAppWeChat ? "pay_res/type3.png" : "pay_res/type4.png");
        ui::onClick(row, "pay_button", [app] { PayZFBWX(app); }).setTag(app);
    }
}

} // namespace hall
