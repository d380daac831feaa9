#pragma once

#include "LibExSrc/ButtonGroup.h"

// What the betting tables' panels are built from.
namespace table {

/// Makes a dialog grow from half its size, a little too far and back.
void popOpen(engine::Node& frame);

/// A tap on the named node removes the panel.
void closeOnTap(engine::Node& panel, std::string_view name);

/// Sets the text of a label or digit label and shrinks it to that width if need be.
void setFitted(engine::Node& root, std::string_view label, const std::string& text, float width);

/// What an edit box holds.
const std::string& typed(engine::Node& root, std::string_view box);

/// The player's beans, without their fraction.
int64_t wholeBeans();

/// Check boxes of which exactly one is selected: tabs or radio buttons.
class Choices : public engine::Node, private ButtonGroupListen {
public:
    /// Asked when the player taps a box other than the selected one; false refuses it.
    using Choose = std::function<bool(const std::string& name)>;

    /// The first name starts selected. Add it as a child of `root`, so that it ends with the boxes.
    Choices(engine::Node& root, const std::vector<std::string>& names, Choose choose);

    /// Tells nobody.
    void select(const std::string& name) { m_group.setSelecte(name); }
    const std::string& selected() const { return m_selected; }

private:
    bool preButtonChecked(engine::Node& box, bool checked) override;
    void onCheckStatuChange(engine::Node& box, bool checked) override;

    ButtonGroup m_group;
    Choose m_choose;
    std::string m_selected;
};

} // namespace table
