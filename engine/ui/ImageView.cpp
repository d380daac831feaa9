/*
 * Lets a picture change its frame while keeping a size that differs from the old frame's, and cuts
 * borders by thirds anew to suit the new frame.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView::ImageView()
{
    setInsets({});
}

ImageView::ImageView(const std::string& picture) : ImageView()
{
    if (!picture.empty())
        setPicture(picture);
}

ImageView::ImageView(const std::string& picture, Size size) : ImageView(picture)
{
    setSliced();
    setSize(size);
}

void ImageView::setFrame(SpriteFrame newFrame)
{
    const Size before = size();
    // Must be compared while `frame()` is still the old one.
    const bool hasOwnSize = before != frame().rect.size();
    NineSlice::setFrame(std::move(newFrame));
    if (hasOwnSize)
        setSize(before);
    if (m_slicedByThirds)
        setSliced();
}

void ImageView::setSliced()
{
    m_slicedByThirds = true;
    // A picture of 90 by 60 gets borders of 20.
    const float border = std::floor(std::min(frame().rect.width, frame().rect.height) / 3);
    setInsets({border, border, border, border});
}

void ImageView::setSliced(const Insets& borders)
{
    m_slicedByThirds = false;
    setInsets(borders);
}

} // namespace engine::ui
