#pragma once

// The whole toolkit, for the source file of a screen.

#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WebView.h"

namespace engine::ui {

using Text = Label;
using TextAtlas = AtlasLabel;

/// Looks a button up, gives it a click handler and returns it.
inline Button& onClick(Node& root, std::string_view path, std::function<void()> handler)
{
    auto& button = get<Button>(root, path);
    button.onClick(std::move(handler));
    return button;
}

/// Looks a label up and sets its text.
inline void setText(Node& root, std::string_view path, std::string text)
{
    get<Label>(root, path).setText(std::move(text));
}

} // namespace engine::ui
