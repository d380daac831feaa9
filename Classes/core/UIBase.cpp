/*
 * Supplies the default message handler, which only logs and reports true, and the switching of
 * buttons, either from a list or by walking the node tree.
 */
#include "core/UIBase.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"

using namespace engine;

bool UIMessageInterface::uiMsg(UIMsgClass, int, const std::any&)
{
    logInfo("base msg");
    return true;
}

void UIMessageInterface::enableWidget(Node& root, bool enable, const std::vector<ui::Widget*>& widgets)
{
    logInfo("base enable");
    // A list that holds only null pointers is not empty, so it changes nothing.
    if (widgets.empty())
        enableWidgetTree(root, enable);
    for (ui::Widget* widget : widgets) {
        if (widget)
            widget->setEnabled(enable);
    }
}

void enableWidgetTree(Node& root, bool enable)
{
    for (const auto& child : root.children()) {
        if (auto* button = dynamic_cast<ui::Button*>(child.get())) {
            logInfo(format("%s:%d", button->name().c_str(), enable));
            button->setEnabled(enable);
        } else {
            enableWidgetTree(*child, enable);
        }
    }
}
