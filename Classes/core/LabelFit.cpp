/*
 * Three ways to fit a label: scale it by its width, cut it and add dots, or scale it around its
 * anchor inside a box.
 */
#include "core/LabelFit.h"

using namespace engine;

void Labellengthdeal(Node& label, float maxWidth)
{
    if (label.size().width > maxWidth)
        label.setScale(maxWidth / label.size().width);
}

void Labellengthaddpoint(Label& label, float maxWidth, int tailTag)
{
    constexpr float kLineSpacing = 5;
    Node* parent = label.parent();
    if (parent)
        parent->removeChildByTag(tailTag);
    // Lifts an earlier cut so that the full text is measured.
    label.setDimensions({});
    if (label.size().width <= maxWidth)
        return;

    // Leaves one font size of width for the dots: 100 at font size 20 gives a box of 80 x 25.
    label.setDimensions({maxWidth - label.fontSize(), label.fontSize() + kLineSpacing});
    if (parent) {
        const Vec2 end{label.boundingBox().maxX(), label.position().y};
        parent->addAt<Label>({.position = end, .tag = tailTag}, "..", label.fontSize(), label.color())
            .setAnchor(kAnchorLeft);
    }
}

void fitLabelInto(Node& label, const Rect& room, float ownScale)
{
    // Undoes earlier shrinking before measuring.
    label.setScale(ownScale);
    const Rect shown = label.worldBox();
    if (shown.width <= 0)
        return;
    const float anchorX = shown.x + label.anchor().x * shown.width;
    float fraction = 1;
    // The part of the label on each side of its anchor must fit the room on that side.
    if (const float left = label.anchor().x * shown.width; left > 0)
        fraction = std::min(fraction, (anchorX - room.x - kFitMargin) / left);
    if (const float right = (1 - label.anchor().x) * shown.width; right > 0)
        fraction = std::min(fraction, (room.maxX() - kFitMargin - anchorX) / right);
    // The lower limit keeps the scale positive when the anchor lies outside the room.
    if (fraction < 1)
        label.setScale(ownScale * std::max(fraction, 0.01F));
}
