#include "table/panels/PanelParts.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/LabelFit.h"
#include "engine/ui/Ui.h"

namespace table {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.11f;
/// Safely within 64 bits.
constexpr double kMostBeans = 9e18;

} // namespace

void popOpen(Node& frame)
{
    frame.setScale(0.5f);
    frame.runAction(act::sequence(act::scaleTo(kPopSeconds, 1.1f), act::scaleTo(kPopSeconds, 1)));
}

void closeOnTap(Node& panel, std::string_view name)
{
    ui::onClick(ui::get(panel, name), [&panel] { panel.removeFromParent(); });
}

void setFitted(Node& root, std::string_view label, const std::string& text, float width)
{
    Node& node = ui::get(root, label);
    if (auto* digits = dynamic_cast<AtlasLabel*>(&node))
        digits->setText(text);
    else
        ui::setText(root, label, text);
    node.setScale(1);
    Labellengthdeal(node, width);
}

const std::string& typed(Node& root, std::string_view box)
{
    return ui::get<ui::EditBox>(root, box).text();
}

int64_t wholeBeans()
{
    const double beans = HallDataMgr::getInstance().bean;
    return std::isnan(beans) ? 0 : static_cast<int64_t>(std::clamp(beans, -kMostBeans, kMostBeans));
}

Choices::Choices(Node& root, const std::vector<std::string>& names, Choose choose)
    : m_group({}, this), m_choose(std::move(choose))
{
    for (const std::string& name : names)
        m_group.addToGroup(ui::get<ui::CheckBox>(root, name), name);
    select(names.front());
}

bool Choices::preButtonChecked(Node& box, bool /*checked*/)
{
    return box.name() == m_selected || m_choose(box.name());
}

void Choices::onCheckStatuChange(Node& box, bool checked)
{
    if (checked)
        m_selected = box.name();
}

} // namespace table
