#pragma once

#include "engine/Node.h"

#include <map>

namespace engine::ui {
class CheckBox;
}

/// Hears of a ButtonGroup's selection, and can veto a change. A box bears the name under which it joined.
class ButtonGroupListen {
public:
    virtual ~ButtonGroupListen() = default;
    /// Asked before a tapped box is checked; false vetoes.
    virtual bool preButtonChecked(engine::Node& /*box*/, bool /*checked*/) { return true; }
    /// The player has checked a box.
    virtual void onButtonChecked(engine::Node& /*box*/) {}
    /// Sent for every member, in name order, whenever the selection is set.
    virtual void onCheckStatuChange(engine::Node& box, bool checked) = 0;
};

/// Makes check boxes a radio group. It owns neither the boxes nor the listener; keep it as a member of their screen.
class ButtonGroup {
public:
    explicit ButtonGroup(std::string name = {}, ButtonGroupListen* listener = nullptr);

    /// Names the box and takes over its change handler. A name that is already taken keeps its first box.
    void addToGroup(engine::ui::CheckBox& box, const std::string& name);
    void removeFromGroup(const std::string& name);
    bool isBtnInGroup(const std::string& name) const { return m_members.contains(name); }
    /// Checks that member alone. An unknown name changes nothing.
    void setSelecte(const std::string& name);

    const std::string& getGroupName() const { return m_name; }
    void setListener(ButtonGroupListen* listener) { m_listener = listener; }
    /// Taps on the members of a disabled group change nothing.
    bool getGroubEnable() const { return m_enabled; }
    void setGroubEnable(bool enabled) { m_enabled = enabled; }

private:
    void onTapped(engine::ui::CheckBox& box);

    std::string m_name;
    ButtonGroupListen* m_listener;
    bool m_enabled = true;
    std::map<std::string, engine::Ref<engine::ui::CheckBox>> m_members;
    engine::Lifetime m_lifetime;
};
