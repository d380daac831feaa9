/*
 * Plays a layout's keyframes as an action. Each animated property of a node becomes a closure that
 * holds its parsed keys and sets the property for a given frame; the timeline is read once and
 * shared by the action's runs. A run looks up its target nodes when it starts, applies the first
 * frame, and then turns elapsed seconds into frames.
 */
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutSpec.h"

namespace engine::ui {
namespace {

/// Gives a node the value that one property has at a frame.
using Apply = std::function<void(Node&, float frame)>;

struct Track {
    // A path below the node that the action runs on; empty means that node itself.
    std::string node;
    Apply apply;
};

template <class Value>
using Keys = std::map<float, Value>;

template <class Read>
auto readKeys(const Json& keys, Read read)
{
    Keys<decltype(read(keys))> values;
    // Frames are parsed into numbers, so 10 sorts after 9, as it would not as text.
    for (const std::string& frame : keys.keys())
        values[Json::parse(frame).asFloat()] = read(keys[frame]);
    return values;
}

/// The value of the latest key, or of the first one before it is reached.
template <class Value>
const Value& held(const Keys<Value>& keys, float frame)
{
    // There must be at least one key, or the end would be dereferenced; `readTimeline` makes no
    // track from an empty key list.
    const auto next = keys.upper_bound(frame);
    return (next == keys.begin() ? next : std::prev(next))->second;
}

template <class Value>
Value blended(const Keys<Value>& keys, float frame)
{
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin() || next == keys.end())
        return held(keys, frame);
    const auto& [start, from] = *std::prev(next);
    // Keys of 0 at frame 10 and 100 at frame 20 give 50 at frame 15. Two keys in a map differ, so
    // the divisor is not 0.
    return from + (next->second - from) * ((frame - start) / (next->first - start));
}

/// Empty for a property that cannot be animated.
Apply readProperty(const LayoutSpec& spec, const std::string& property, const Json& keys)
{
    const auto numbers = [&] { return readKeys(keys, [&](const Json& value) { return spec.number(value); }); };
    if (property == "at")
        return [points = readKeys(keys, [&](const Json& value) { return spec.point(value); })](
                   Node& node, float frame) { node.setPosition(blended(points, frame)); };
    if (property == "scale")
        return
            [scales = readKeys(keys, [&](const Json& value) { return spec.factors(value); })](Node& node, float frame) {
                const Vec2 scale = blended(scales, frame);
                node.setScale(scale.x, scale.y);
            };
    if (property == "rotation")
        return [angles = numbers()](Node& node, float frame) { node.setRotation(blended(angles, frame)); };
    if (property == "opacity")
        return [levels = numbers()](Node& node, float frame) {
            node.setOpacity(static_cast<int>(std::lround(blended(levels, frame))));
        };
    if (property == "visible")
        return [flags = readKeys(keys, [&](const Json& value) { return spec.flag(value); })](Node& node, float frame) {
            node.setVisible(held(flags, frame));
        };
    if (property == "pic")
        return [names = readKeys(keys, [&](const Json& value) { return spec.text(value); })](Node& node, float frame) {
            // Nodes other than sprites are left alone, and the name is compared so that a picture
            // is set only when it changes.
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->pictureName() != held(names, frame))
                sprite->setPicture(held(names, frame));
        };
    return {};
}

struct Timeline {
    std::vector<Track> tracks;
    int lastKey = 0;
};

Timeline readTimeline(const LayoutSpec& spec)
{
    Timeline timeline;
    const Json nodes = spec["timeline"];
    if (!nodes.isObject())
        spec.complain("no timeline");
    for (const std::string& node : nodes.keys()) {
        for (const std::string& property : nodes[node].keys()) {
            const Json keys = nodes[node][property];
            const Apply apply = keys.keys().empty() ? Apply() : readProperty(spec, property, keys);
            if (apply)
                timeline.tracks.push_back({node, apply});
            else
                spec.complain("the timeline cannot move \"" + property + '"');
            // Keys of a refused property count too, so they can lengthen the action.
            for (const std::string& frame : keys.keys())
                timeline.lastKey = std::max(timeline.lastKey, Json::parse(frame).asInt());
        }
    }
    return timeline;
}

} // namespace

Action timeline(const std::string& layout, int firstFrame, std::optional<int> lastFrame)
{
    const auto spec = LayoutSpec::load(layout);
    // A layout that fails to load gives no tracks and a last key of 0.
    const auto read = std::make_shared<const Timeline>(spec ? readTimeline(*spec) : Timeline());
    // Not before the first frame, so the duration cannot be negative.
    const int last = std::max(firstFrame, lastFrame.value_or(read->lastKey));

    return Action(static_cast<double>(last - firstFrame) / kFramesPerSecond, [=](Action::Run& run) -> Action::Step {
        // One entry for each track, in the same order, so that one index pairs them below. A
        // reference found empty at a step is skipped.
        std::vector<Ref<Node>> targets;
        for (const Track& track : read->tracks)
            targets.emplace_back(track.node.empty() ? run.node : get(run.node, track.node));
        // The finished step uses the last frame itself, whatever time was measured.
        const auto step = [=](double seconds, bool finished) {
            // Rounding keeps a key from being missed by a hair.
            const auto frame =
                static_cast<float>(finished ? last : firstFrame + std::lround(seconds * kFramesPerSecond));
            for (size_t i = 0; i < targets.size(); ++i) {
                if (targets[i])
                    read->tracks[i].apply(*targets[i], frame);
            }
        };
        // Applies the first frame at once instead of waiting for the first timed step.
        step(0, false);
        return step;
    });
}

} // namespace engine::ui
