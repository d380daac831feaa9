#pragma once

#include "engine/Node.h"

class HeaderRequest;

namespace engine::ui {
class Button;
}

/// Small pieces that several lobby screens are built from.
namespace lobby {

struct ButtonPictures {
    const char* normal = "";
    const char* pressed = "";
};

struct ButtonStyle {
    ButtonPictures pictures;
    engine::Vec2 position;
};

constexpr ButtonStyle kHallReturnButton{{"plazz/bt_return_1.png", "plazz/bt_return_0.png"}, {118, 596}};

// The names of the buttons that every lobby of a family has.
inline constexpr char kReturnButtonName[] = "return_btn";
inline constexpr char kQuickEnterButtonName[] = "fastenter_btn";
inline constexpr char kLockButtonName[] = "locktable_btn";

engine::ui::Button& addButton(engine::Node& parent, const char* name, const ButtonStyle& style,
                              std::function<void()> action);

/// Whether the touch ended within 20 units of its start, and so was no swipe.
bool isTap(const engine::Touch& touch);

/// Adds a head picture of that size, cut to the stencil picture's shape when one is named. Returns what was added.
engine::Node& addHead(engine::Node& parent, engine::Vec2 position, const std::shared_ptr<HeaderRequest>& head,
                      float size, const std::string& stencil);

} // namespace lobby
