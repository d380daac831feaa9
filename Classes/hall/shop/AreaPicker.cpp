#include "hall/shop/AreaPicker.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

constexpr Vec2 kBelowScreen{0, -400};
constexpr float kSlideSeconds = 0.2f;

} // namespace

void AreaPicker::init()
{
    ui::onClick(addHallLayout(*this, "shop_res/AreaPicker.csb"), "picker_close", [this] { hide(); });
    hide();
}

void AreaPicker::openPicker(Level level)
{
    auto& list = ui::get<ui::ListView>(*this, "areas");
    list.removeAllItems();
    std::string key = "0";
    for (size_t above = 0; above < static_cast<size_t>(level); ++above)
        key += "-" + std::to_string(m_picked[above]);
    const AreaTable& table = HallDataMgr::getInstance().areaTable;
    if (!table.contains(key))
        return;
    for (const auto& [index, name] : table.at(key)) {
        Node& row = list.pushItem(ui::loadLayout("shop_res/AreaRow.csb"));
        ui::onClick(row, "area", std::bind_front(&AreaPicker::pick, this, name, index, level)).setTitle(name);
    }
    list.scrollToStart();
}

void AreaPicker::popPicker()
{
    setVisible(true);
    runAction(act::moveTo(kSlideSeconds, {}));
}

void AreaPicker::pick(const std::string& name, int index, Level level)
{
    const auto own = m_picked.begin() + static_cast<size_t>(level);
    *own = index;
    std::fill(own + 1, m_picked.end(), kNotPicked);
    if (onPick)
        onPick(name, index, level);
    hide();
}

void AreaPicker::hide()
{
    stopAllActions();
    setPosition(kBelowScreen);
    setVisible(false);
}

} // namespace hall
