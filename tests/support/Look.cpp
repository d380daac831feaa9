#include "tests/support/Look.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Shapes.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Sight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace support {

using namespace engine;

namespace {

/// Rounding of the layouts' positions, and anti-aliased edges.
constexpr float kSlack = 2;
/// How far a frame's border reaches in.
constexpr float kBorder = 6;
/// Below this a node is as good as transparent.
constexpr int kFaintestOpacity = 10;
/// Pictures this large are backgrounds, not frames.
constexpr float kBackgroundShare = 0.95F;
/// The least ratio of the light part's luminance to the dark part's, each with 0.05 added, of a digit strip's box.
constexpr double kLeastContrast = 1.6;

enum class Kind { Text, Digits, Button };

struct Item {
    const Node* node;
    /// In drawing order.
    size_t order;
    Kind kind;
    /// The part in sight.
    Rect seen;
    /// All of it, where it is not clipped.
    Rect whole;
    bool inClippingView = false;
};

/// What the node's own opacity and that of the ancestors that hand theirs down make of it.
int shownOpacity(const Node& node)
{
    int opacity = node.opacity();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->cascades())
            opacity = opacity * above->opacity() / 255;
    }
    return opacity;
}

bool hasClippingAncestor(const Node& node)
{
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* clip = dynamic_cast<const ClipRect*>(above);
        if (clip && clip->isClipping())
            return true;
    }
    return false;
}

const ui::ScrollView* listOf(const Node& node)
{
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* list = dynamic_cast<const ui::ScrollView*>(above))
            return list;
    }
    return nullptr;
}

bool isBlank(const std::string& text)
{
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

std::optional<Kind> kindOf(const Node& node)
{
    if (const auto* button = dynamic_cast<const ui::Button*>(&node))
        return !button->pictureName().empty() || !isBlank(button->title()) ? std::optional(Kind::Button) : std::nullopt;
    if (dynamic_cast<const Label*>(&node) && !isBlank(ownText(node)))
        return Kind::Text;
    if (dynamic_cast<const AtlasLabel*>(&node) && !isBlank(ownText(node)))
        return Kind::Digits;
    return std::nullopt;
}

bool hasPicture(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* panel = dynamic_cast<const ui::Panel*>(&node);
    const auto* button = dynamic_cast<const ui::Button*>(&node);
    return (sprite && !sprite->pictureName().empty()) || (button && !button->pictureName().empty()) ||
           (panel && panel->background() && !panel->background()->pictureName().empty());
}

/// Whether the node hides, or takes the touches of, all that was drawn before it: a screen opened over another one,
/// or the mask of a modal pop-up.
bool isCurtain(const Node& node)
{
    const Rect visible = director().visibleRect();
    const auto seen = boxInSight(node);
    if (!seen || seen->width * seen->height < kBackgroundShare * visible.width * visible.height)
        return false;
    constexpr int kDimming = 100;
    constexpr int kOpaque = 250;
    const auto* mask = dynamic_cast<const ui::Widget*>(&node);
    // A panel filled with a dim colour is such a mask as well as a colour layer is.
    const auto* panel = dynamic_cast<const ui::Panel*>(&node);
    const bool dims = panel && panel->backgroundColor().a * shownOpacity(node) / 255 >= kDimming;
    return (dynamic_cast<const ColorLayer*>(&node) && shownOpacity(node) >= kDimming) || dims ||
           (hasPicture(node) && shownOpacity(node) >= kOpaque) || (mask && mask->takesTouches());
}

/// A picture that something may lie on: a panel, a card, a bubble. Not a background.
struct Frame {
    const Node* node;
    size_t order;
    Rect box;
};

struct Sight {
    std::vector<Item> items;
    std::vector<Frame> frames;
    /// The lists that clip their rows, as frames of their own.
    std::vector<Frame> lists;
    /// The bars and backgrounds: what lies on one of them lies on it, not on the pictures that it covers.
    std::vector<Frame> bands;
};

/// A picture as wide as the screen, or wider: a background or a bar, not a frame.
bool isBand(const Rect& box)
{
    constexpr float kBandShare = 0.98F;
    return box.width >= kBandShare * director().visibleRect().width;
}

Rect inset(const Rect& box, float by)
{
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

bool isAncestor(const Node& above, const Node& node);
bool holds(const Rect& outer, const Rect& inner);

/// The pixels of the picture of the screen that a box of the world covers: columns [left, right), rows [top, bottom).
struct Pixels {
    int left;
    int right;
    int top;
    int bottom;

    int count() const { return std::max(0, right - left) * std::max(0, bottom - top); }
};

Pixels pixelsOf(const Image& shot, const Rect& box)
{
    const Rect visible = director().visibleRect();
    const double across = shot.width / visible.width;
    const double down = shot.height / visible.height;
    return {std::max(0, static_cast<int>((box.x - visible.x) * across)),
            std::min(shot.width, static_cast<int>((box.maxX() - visible.x) * across)),
            std::max(0, static_cast<int>(shot.height - (box.maxY() - visible.y) * down)),
            std::min(shot.height, static_cast<int>(shot.height - (box.y - visible.y) * down))};
}

/// The screen as drawn, and as drawn without one node or another, to tell whether a picture that is opaque as a node
/// is opaque where its texture lies over something: a ring or a marker is see-through in its middle.
class Redraws {
public:
    explicit Redraws(const Image& shot) : m_shot(shot) {}

    /// Whether any of the node or what it holds can be seen in the box of the world.
    bool showsIn(const Node& node, const Rect& box)
    {
        auto [at, drawn] = m_without.try_emplace(&node);
        if (drawn) {
            // Hidden for one drawing only; the screen is not stepped in between.
            auto& shown = const_cast<Node&>(node);
            shown.setVisible(false);
            at->second = director().screenshot();
            shown.setVisible(true);
        }
        const Image& without = at->second;
        if (without.width != m_shot.width || without.height != m_shot.height)
            return true;
        // Below this much change a pixel is the same; a few changed pixels are a frame's soft edge over a glyph.
        constexpr int kSameColour = 16;
        constexpr int kSoftEdgeShare = 100;
        const Pixels pixels = pixelsOf(m_shot, box);
        int changed = 0;
        for (int y = pixels.top; y < pixels.bottom; ++y) {
            for (int x = pixels.left; x < pixels.right; ++x) {
                const Color one = m_shot.at(x, y);
                const Color other = without.at(x, y);
                changed += std::abs(one.r - other.r) > kSameColour || std::abs(one.g - other.g) > kSameColour ||
                           std::abs(one.b - other.b) > kSameColour;
            }
        }
        return changed > pixels.count() / kSoftEdgeShare;
    }

private:
    const Image& m_shot;
    std::map<const Node*, Image> m_without;
};

/// Whether an opaque picture drawn later lies over all of the item, as a panel over the table below it or a bar
/// over the one of the screen beneath.
bool liesUnder(const Item& item, const std::vector<Frame>& frames)
{
    constexpr int kOpaque = 250;
    return std::ranges::any_of(frames, [&](const Frame& frame) {
        return frame.order > item.order && frame.node != item.node && !isAncestor(*item.node, *frame.node) &&
               shownOpacity(*frame.node) >= kOpaque && holds(frame.box, item.seen);
    });
}
/// Whether such a picture lies over the item and none of it shows through.
bool isHidden(const Item& item, const Sight& sight, Redraws& redraws)
{
    return (liesUnder(item, sight.frames) || liesUnder(item, sight.bands)) && !redraws.showsIn(*item.node, item.seen);
}

/// What is in sight above the last curtain.
Sight inSight(Redraws& redraws)
{
    std::vector<const Node*> shown;
    for (const Node* node : shownBelow(director().runningScene())) {
        if (isCurtain(*node))
            shown.clear();
        shown.push_back(node);
    }
    Sight sight;
    for (size_t order = 0; order < shown.size(); ++order) {
        const Node* node = shown[order];
        if (shownOpacity(*node) < kFaintestOpacity)
            continue;
        const auto seen = boxInSight(*node);
        if (!seen || seen->size().empty())
            continue;
        if (const auto* list = dynamic_cast<const ui::ScrollView*>(node); list && list->isClipping())
            sight.lists.push_back({node, order, list->toWorld().apply(list->region())});
        // A button as large as the screen is a background or a mask to tap away, not something to read.
        if (const auto kind = kindOf(*node); kind && !(*kind == Kind::Button && isCurtain(*node))) {
            // A text is where its lines are drawn, not the whole of a wide box that holds a short text.
            Rect whole = node->worldBox();
            Rect box = *seen;
            if (const auto* label = dynamic_cast<const Label*>(node)) {
                whole = node->toWorld().apply(label->linesBox());
                box = seen->intersection(whole);
            }
            if (!box.size().empty())
                sight.items.push_back({node, order, *kind, box, whole, hasClippingAncestor(*node)});
        }
        if (hasPicture(*node))
            (isBand(*seen) ? sight.bands : sight.frames).push_back({node, order, *seen});
    }
    std::erase_if(sight.items, [&](const Item& item) { return isHidden(item, sight, redraws); });
    return sight;
}

bool isAncestor(const Node& above, const Node& node)
{
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (at == &above)
            return true;
    }
    return false;
}

bool holds(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.maxY() <= outer.maxY() + kSlack;
}

/// Whether a bar drawn over the frame and under the item holds the whole item.
bool liesOnABarOver(const Sight& sight, const Frame& frame, const Item& item)
{
    return std::ranges::any_of(sight.bands, [&](const Frame& band) {
        return band.order > frame.order && band.order < item.order && holds(band.box, item.seen);
    });
}

/// Whether an opaque picture drawn between the two lies over all of their common part, as a panel that a text lies on
/// hides the button beneath it.
bool isParted(const Sight& sight, const Item& one, const Item& other, const Rect& both, Redraws& redraws)
{
    constexpr int kOpaque = 250;
    const auto [lower, upper] = std::minmax(one.order, other.order);
    const bool covered = std::ranges::any_of(sight.frames, [&](const Frame& frame) {
        return frame.order > lower && frame.order < upper && shownOpacity(*frame.node) >= kOpaque &&
               holds(frame.box, both);
    });
    return covered && !redraws.showsIn(*(one.order < other.order ? one : other).node, both);
}

bool isCaptionOf(const Item& text, const Item& button)
{
    const auto* face = dynamic_cast<const ui::Button*>(button.node);
    return text.kind != Kind::Button && face && isBlank(face->title()) && holds(button.whole, text.whole);
}

std::string describe(const Node& node, const Rect& box)
{
    const std::string text = ownText(node);
    return format("%s \"%s\" [%.0f, %.0f, %.0f x %.0f]", describeNode(node).c_str(), text.c_str(), box.x, box.y,
                  box.width, box.height);
}

bool matches(const Node& node, std::string_view what)
{
    return what == "*" || (!what.empty() && (matchesPath(node, what) || ownText(node) == what));
}

bool isAllowed(std::span<const LookAllowance> allowed, const Node& first, const Node* second)
{
    return std::ranges::any_of(allowed, [&](const LookAllowance& allowance) {
        if (!second)
            return allowance.second.empty() && matches(first, allowance.first);
        return (matches(first, allowance.first) && matches(*second, allowance.second)) ||
               (matches(*second, allowance.first) && matches(first, allowance.second));
    });
}

double luminance(Color color)
{
    const auto linear = [](uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// The ratio between the light and the dark end of the picture's pixels in a box of the world.
std::optional<double> contrastIn(const Image& shot, const Rect& box)
{
    const auto [left, right, top, bottom] = pixelsOf(shot, box);
    std::vector<double> values;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            values.push_back(luminance(shot.at(x, y)));
    }
    constexpr size_t kFewestPixels = 20;
    if (values.size() < kFewestPixels)
        return std::nullopt;
    std::ranges::sort(values);
    // The outer fiftieths, so that a thin glyph such as "1" or "J", whose ink is a small share of its cell, counts.
    constexpr size_t kShare = 50;
    const double dark = values[values.size() / kShare];
    const double light = values[values.size() * (kShare - 1) / kShare];
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

std::vector<std::string> lookFaults(const Image& shot, std::span<const LookAllowance> allowed)
{
    std::vector<std::string> faults;
    Redraws redraws(shot);
    const Sight sight = inSight(redraws);
    const std::vector<Item>& items = sight.items;
    for (const Frame& list : sight.lists) {
        const Frame* holder = nullptr;
        for (const Frame& frame : sight.frames) {
            const bool around = frame.order < list.order && frame.box.contains(list.box.center());
            if (around && (!holder || frame.box.width * frame.box.height < holder->box.width * holder->box.height))
                holder = &frame;
        }
        if (!holder || isAllowed(allowed, *list.node, holder->node))
            continue;
        if (!holds(inset(holder->box, kBorder), list.box))
            faults.push_back("list over the border of its frame: " + describe(*list.node, list.box) + " in " +
                             describe(*holder->node, holder->box));
    }

    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& other = items[j];
            if (!item.seen.intersects(other.seen) || isAncestor(*item.node, *other.node) ||
                isAncestor(*other.node, *item.node) || isCaptionOf(item, other) || isCaptionOf(other, item))
                continue;
            const Rect both = item.seen.intersection(other.seen);
            if (both.width <= kSlack || both.height <= kSlack || isParted(sight, item, other, both, redraws) ||
                isAllowed(allowed, *item.node, other.node))
                continue;
            faults.push_back("overlap: " + describe(*item.node, item.seen) + " and " +
                             describe(*other.node, other.seen));
        }

        if (isAllowed(allowed, *item.node, nullptr))
            continue;
        if (!item.inClippingView && !holds(director().visibleRect(), item.whole))
            faults.push_back("off the screen: " + describe(*item.node, item.whole));
        if (const auto* list = listOf(*item.node); list && !list->isClipping() && !holds(list->worldBox(), item.whole))
            faults.push_back("out of its unclipped list: " + describe(*item.node, item.whole) + " in " +
                             describe(*list, list->worldBox()));
        // A picture drawn over another one hides it where it lies: a text wholly on the upper one is read there.
        const auto coveredUnder = [&](const Frame& below) {
            return std::ranges::any_of(sight.frames, [&](const Frame& above) {
                return above.order > below.order && above.order <= item.order && above.node != item.node &&
                       holds(above.box, item.seen);
            });
        };
        for (const Frame& frame : sight.frames) {
            if (item.kind == Kind::Button || frame.node == item.node || frame.order > item.order ||
                coveredUnder(frame) || !frame.box.intersects(item.seen) ||
                frame.box.width * frame.box.height < 2 * item.seen.width * item.seen.height)
                continue;
            const Rect across = frame.box.intersection(item.seen);
            if (across.width > kSlack && across.height > kSlack && !holds(frame.box, item.seen) &&
                !liesOnABarOver(sight, frame, item) && !isAllowed(allowed, *item.node, frame.node))
                faults.push_back("across the edge of a picture: " + describe(*item.node, item.seen) + " on " +
                                 describe(*frame.node, frame.box));
        }
        if (item.kind == Kind::Digits) {
            if (const auto contrast = contrastIn(shot, item.seen); contrast && *contrast < kLeastContrast)
                faults.push_back(format("faint (contrast %.2f): ", *contrast) + describe(*item.node, item.seen));
        }
    }
    return faults;
}

void expectReadable(const std::string& moment, std::span<const LookAllowance> allowed)
{
    const Image shot = director().screenshot();
    std::string listed;
    for (const std::string& fault : lookFaults(shot, allowed))
        listed += "\n  " + fault;
    EXPECT_TRUE(listed.empty()) << "What a player cannot read well at " << moment << ":" << listed;
}

} // namespace support
