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
    label.setDimensions({});
    if (label.size().width <= maxWidth)
        return;

    label.setDimensions({maxWidth - label.fontSize(), label.fontSize() + kLineSpacing});
    if (parent) {
        const Vec2 end{label.boundingBox().maxX(), label.position().y};
        parent->addAt<Label>({.position = end, .tag = tailTag}, "..", label.fontSize(), label.color())
            .setAnchor(kAnchorLeft);
    }
}
