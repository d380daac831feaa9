#pragma once

#include "engine/Sprite.h"

namespace engine::ui {

/// The picture of layouts: a sprite that, once it has been given a size of its own, keeps it when the picture changes.
class ImageView : public NineSlice {
public:
    ImageView();
    explicit ImageView(const std::string& picture);
    /// Nine-sliced to that size.
    ImageView(const std::string& picture, Size size);

    void setFrame(SpriteFrame frame) override;
    /// Keeps the corners when stretched; each border is a third of the picture's shorter side.
    void setSliced();
    void setSliced(const Insets& borders);

private:
    bool m_slicedByThirds = false;
};

} // namespace engine::ui
