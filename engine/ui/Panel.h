#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box for other nodes, with an optional colour and picture behind them. It anchors at its bottom left corner and
/// lets touches through until it is touch-enabled; `setClipping(true)` cuts off what sticks out.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    /// The alpha counts, and does not affect the children.
    void setBackgroundColor(Color color) { m_fill = color; }
    Color backgroundColor() const { return m_fill; }
    /// Nine-sliced over the whole panel. A panel without a size takes the picture's.
    ImageView& setBackground(const std::string& picture);
    /// None until a picture is set.
    const ImageView* background() const { return m_background.get(); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    Color m_fill = kTransparent;
    std::shared_ptr<ImageView> m_background;
};

} // namespace engine::ui
