/*
 * Keeps at most one box of a group checked. A tap is undone first, then passes the enabled flag
 * and the listener's veto before setSelecte updates all members; code that calls setSelecte
 * directly skips both checks and the click sound.
 */
#include "LibExSrc/ButtonGroup.h"

#include "core/AudioMgr.h"
#include "engine/ui/Button.h"

using engine::ui::CheckBox;

ButtonGroup::ButtonGroup(std::string name, ButtonGroupListen* listener) : m_name(std::move(name)), m_listener(listener)
{
}

void ButtonGroup::addToGroup(CheckBox& box, const std::string& name)
{
    if (!m_members.try_emplace(name, box).second)
        return;
    box.setName(name);
    box.onChange(m_lifetime.guard([this, &box](bool) { onTapped(box); }));
}

void ButtonGroup::removeFromGroup(const std::string& name)
{
    // The entry leaves the map even if its box is gone; a living box loses its name and handler.
    if (const auto member = m_members.extract(name); member && member.mapped()) {
        member.mapped()->setName({});
        member.mapped()->onChange({});
    }
}

void ButtonGroup::setSelecte(const std::string& name)
{
    if (!isBtnInGroup(name))
        return;
    // A copy, because the listener may change the group.
    for (const auto& [memberName, box] : std::map(m_members)) {
        if (!box)
            continue;
        box->setSelected(memberName == name);
        if (m_listener)
            m_listener->onCheckStatuChange(*box, memberName == name);
    }
}

void ButtonGroup::onTapped(CheckBox& box)
{
    // The box has toggled itself, but its state is the group's to decide.
    box.setSelected(!box.isSelected());
    // By now a tap on the checked box has left it checked, and a refused tap has changed nothing.
    if (!m_enabled || (m_listener && !m_listener->preButtonChecked(box, true)))
        return;
    setSelecte(box.name());
    if (m_listener) {
        AudioMgr::getInstance().playClickAudio();
        m_listener->onButtonChecked(box);
    }
}
