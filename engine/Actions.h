#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
struct Animation;

/// A description of a change over time. It is a value that never changes: keep it, copy it, run it on several nodes.
/// A function converts to the action that calls it, so `act::sequence(act::delay(1), [this] { deal(); })` works.
class Action {
public:
    /// One run on one node.
    struct Run {
        Node& node;
        /// Set when the run is stopped from inside one of its own steps.
        const bool& stopped;
        /// What follows a removal by the action itself still happens in that frame.
        bool removedSelf = false;
    };
    /// Moves a run to a time. `last` is set exactly once, with the final call.
    using Step = std::function<void(double seconds, bool last)>;
    using Start = std::function<Step(Run&)>;

    /// Does nothing and takes no time.
    Action();
    Action(double seconds, Start start, std::function<Action()> reverse = {});
    template <std::invocable Function>
    Action(Function function) : Action(calling(std::move(function)))
    {
    }

    double duration() const;
    Step start(Run& run) const;
    /// The opposite change. Actions that aim at a fixed value have none and stay as they are.
    Action reversed() const;

private:
    struct Description;
    static Action calling(std::function<void()> function);

    std::shared_ptr<const Description> m_description;
};

/// The actions. Times are seconds, angles clockwise degrees, opacity 0 to 255.
namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action place(Vec2 position);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Ends as visible as it began.
Action blink(float seconds, int times);
/// For a ProgressTimer; percentages.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);
/// For a Sprite.
Action animate(const Animation& animation);
/// Calls the function every frame with the share of the time that has passed, 0 to 1.
Action tween(float seconds, std::function<void(float progress)> apply);

Action show();
Action hide();
Action delay(float seconds);
Action call(std::function<void()> function);
/// Calls the function with the node that runs the action.
Action callWith(std::function<void(Node&)> function);
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);
template <class... More>
Action sequence(Action first, Action second, More... more)
{
    return sequence({std::move(first), std::move(second), Action(std::move(more))...});
}
template <class... More>
Action spawn(Action first, Action second, More... more)
{
    return spawn({std::move(first), std::move(second), Action(std::move(more))...});
}
Action repeat(Action action, int times);
Action forever(Action action);

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    ElasticOut,
};
Action ease(Ease curve, Action action);
/// Power curves; a rate of 1 is linear.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

} // namespace act
} // namespace engine
