#pragma once

#include "core/UIResource.h"
#include "engine/Node.h"

namespace engine::ui {
class Widget;
}

/// The classes of `uiMsg`. The codes inside a class belong to the screens that send them.
enum class UIMsgClass { Plaza = 102, Game = 103 };

/// How a panel reports to the layer or scene that owns it, and how a screen locks its buttons.
class UIMessageInterface {
public:
    virtual ~UIMessageInterface() = default;

    /// The receiver reads the data with `std::any_cast<T>(&data)`, which gives null for any other type.
    virtual bool uiMsg(UIMsgClass msgClass, int code, const std::any& data = {});

    /// Sets the listed widgets, or without a list every button and check box below `root`.
    virtual void enableWidget(engine::Node& root, bool enable, const std::vector<engine::ui::Widget*>& widgets = {});
};

/// Enables or disables the buttons and check boxes below a node, but not those inside another one.
void enableWidgetTree(engine::Node& root, bool enable);

/// The base of the table games' layers and panels.
class UILayer : public engine::Layer, public UIResourceInterface, public UIMessageInterface {};

/// The base of the table games' lobby, table and waiting scenes.
class UIScene : public engine::Scene, public UIResourceInterface, public UIMessageInterface {};

/// The base of the table games' seats, room cards and table widgets.
class UINode : public engine::Node, public UIResourceInterface {};
