/*
 * Builds the actions that change a node over time. An Action describes a length, a way to start
 * and perhaps a reverse; starting it for a Run yields a Step, which is called with the time since
 * the start and, at the end, with `last` set. Helpers turn this into a progress from 0 to 1 or a
 * single effect, and chain and spawn combine actions by driving the steps of their children. What
 * a run reads from its node is kept in its Step, so one Action can serve several nodes.
 */
#include "engine/Actions.h"

#include <limits>

#include "engine/Clock.h"
#include "engine/Sprite.h"

namespace engine {

struct Action::Description {
    double seconds;
    Start start;
    // A function and not an Action, because the reverse has a reverse of its own: building it at
    // once would never end.
    std::function<Action()> reverse;
};

Action::Action() : Action(0, [](Run&) { return [](double, bool) {}; }) {}

// A length that is negative or not a number becomes 0.
Action::Action(double seconds, Start start, std::function<Action()> reverse)
    : m_description(std::make_shared<Description>(seconds > 0 ? seconds : 0, std::move(start), std::move(reverse)))
{
}

double Action::duration() const
{
    return m_description->seconds;
}

Action::Step Action::start(Run& run) const
{
    return m_description->start(run);
}

Action Action::reversed() const
{
    // Without a reverse the action stands for itself. That is so for moveTo, whose starting point
    // is known only once it runs.
    return m_description->reverse ? m_description->reverse() : *this;
}

Action Action::calling(std::function<void()> function)
{
    return act::callWith([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

namespace act {
namespace {

using Run = Action::Run;
using Step = Action::Step;
using Reverse = std::function<Action()>;

/// An action from a function that is given the node at the start and returns what to do with each progress.
template <class Begin>
Action progressive(double seconds, Begin begin, Reverse reverse = {})
{
    // `begin` runs when the action starts, not when it is made, so in a sequence it sees what the
    // earlier actions left behind.
    const auto start = [seconds, begin](Run& run) -> Step {
        return [seconds, apply = begin(run.node)](double time, bool last) mutable {
            // The last call gives exactly 1 whatever the time says, so the target is met without a
            // rounding error. The test of the length also avoids a division by 0.
            apply(last || seconds <= 0 ? 1.0f : static_cast<float>(time / seconds));
        };
    };
    return {seconds, start, std::move(reverse)};
}

Action instant(std::function<void(Run&)> apply, Reverse reverse = {})
{
    // All runs share the one function, so state that it keeps carries over from one run to the
    // next.
    const auto start = [shared = std::make_shared<decltype(apply)>(std::move(apply))](Run& run) -> Step {
        return [shared, &run](double, bool last) {
            // Takes effect only in the closing call, and so once in a run.
            if (last)
                (*shared)(run);
        };
    };
    return {0, start, std::move(reverse)};
}

Vec2 mix(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

uint8_t mixChannel(int from, int to, float progress)
{
    // An easing curve can push the progress past its ends. From 0 to 255 at 1.2 would be 306,
    // which a byte would turn into 50; the clamp keeps it at 255.
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
}

/// Follows a path of offsets from the start. What others do to the position meanwhile is added to it.
template <class Path>
Action moveAlong(float seconds, Path path, Reverse reverse)
{
    const auto begin = [path](Node& node) {
        // `last` is where this action left the node, so a difference at the next call is the work
        // of others and moves the origin. If it set x to 10 and another action made it 13, the
        // origin rises by 3, and an offset of 20 then leads to 23. This lets several relative
        // moves run together.
        return [&node, path, origin = node.position(), last = node.position()](float progress) mutable {
            origin += node.position() - last;
            node.setPosition(last = origin + path(progress));
        };
    };
    return progressive(seconds, begin, std::move(reverse));
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float s = 1 - t;
    return start * (s * s * s) + control1 * (3 * t * s * s) + control2 * (3 * t * t * s) + end * (t * t * t);
}

Vec2 hop(float height, int jumps, float progress)
{
    const float phase = std::fmod(progress * jumps, 1.0f);
    // A parabola that is 0 at both ends of a jump and `height` in its middle. With two jumps,
    // progress 0.25 is the top of the first, and progress 1 wraps to phase 0, on the ground.
    return {0, height * 4 * phase * (1 - phase)};
}

Action progress(float seconds, std::optional<float> from, float to, Reverse reverse = {})
{
    const auto begin = [from, to](Node& node) {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        // Without a starting value it goes on from the timer's present percentage. On a node that
        // is no ProgressTimer the action does nothing but take its time.
        return [timer, start = from.value_or(timer ? timer->percent() : 0), to](float progress) {
            if (timer)
                timer->setPercent(std::lerp(start, to, progress));
        };
    };
    return progressive(seconds, begin, std::move(reverse));
}

bool isHalted(const Run& run)
{
    // An action that removes its own node also stops the run, yet the actions after it should
    // still be carried out; any other stop ends them.
    return run.stopped && !run.removedSelf;
}

/// Runs `count` actions one after the other; `actionAt` gives each by its number.
template <class ActionAt>
Action chain(double seconds, size_t count, ActionAt actionAt, Reverse reverse)
{
    // `begun` is the time at which the current child started, measured from the start of the
    // chain. The step goes only forward: a finished child is not taken up again, even if an easing
    // curve turns the time back.
    const auto start = [count, actionAt](Run& run) -> Step {
        return
            [&run, count, actionAt, index = size_t(0), begun = 0.0, current = Step()](double time, bool last) mutable {
                // One call can finish several children. With children of 1 and 2 seconds, a first
                // call at 1.5 ends the first with its full time and gives the second 0.5. When
                // `last` is set, all that remain are run to their end.
                while (index < count && !isHalted(run)) {
                    const Action& action = actionAt(index);
                    // A child starts only when its turn comes, so it reads the node as its
                    // predecessors left it.
                    if (!current)
                        current = action.start(run);
                    // A child may end a little early, within the tolerance. The next one can then
                    // begin slightly ahead of the time, hence the floor of 0.
                    if (!last && time + kTimeTolerance < begun + action.duration())
                        return current(std::max(0.0, time - begun), false);
                    // Emptying `current` makes the next round start the next child. The step
                    // itself lives until its closing call returns.
                    std::exchange(current, nullptr)(action.duration(), true);
                    begun += action.duration();
                    ++index;
                }
            };
    };
    return {seconds, start, std::move(reverse)};
}

std::vector<Action> eachReversed(std::vector<Action> actions)
{
    // Reverses each action but keeps their order, which suits spawn; sequence hands in its list
    // back to front.
    std::ranges::transform(actions, actions.begin(), &Action::reversed);
    return actions;
}

Action eased(Action action, std::function<float(float)> curve)
{
    const auto start = [action, curve](Run& run) -> Step {
        return [seconds = action.duration(), curve, step = action.start(run)](double time, bool last) {
            // Bends the time and not the result, so it works on any action, chains included.
            // Curves that overshoot give times below 0 or beyond the length; the last call passes
            // the full length, so the end is exact.
            step(last || seconds <= 0 ? seconds : seconds * curve(static_cast<float>(time / seconds)), last);
        };
    };
    const auto reverse = [action, curve] {
        // Mirrors the curve so that the way back retraces the way there. With t squared, a quarter
        // of the way back gives 1 - 0.5625 = 0.4375, which is the place the forward run had at
        // 0.75.
        return eased(action.reversed(), [curve](float t) { return 1 - curve(1 - t); });
    };
    return {action.duration(), start, reverse};
}

float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t)
{
    // The formula alone would begin at 2 to the power of -10, about 0.001, and the node would jump
    // at the start.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it is about -0.088, so the node first backs away from
    // its target.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elasticIn(float t)
{
    constexpr float kPeriod = 0.3f;
    return exponentialIn(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas, each a quarter as high as the next.
float bounceIn(float t)
{
    // Centres of the arcs on a scale from 0 to 2.75. With half widths of 0.125, 0.25, 0.5 and 1
    // they meet at 0.25, 0.75 and 1.75, and the last has its top of 1 at t = 1.
    constexpr std::array kPeaks{0.125f, 0.5f, 1.25f, 2.75f};
    float height = 0;
    float halfWidth = 0.125f;
    for (const float peak : kPeaks) {
        const float distance = t * kPeaks.back() - peak;
        // Outside its own stretch an arc is negative, so the maximum picks the one that t lies in.
        height = std::max(height, halfWidth * halfWidth - distance * distance);
        halfWidth *= 2;
    }
    return height;
}

template <class Curve>
std::function<float(float)> out(Curve in)
{
    // Turns a curve that starts slowly into one that ends slowly, by running it backwards and
    // upside down.
    return [in](float t) { return 1 - in(1 - t); };
}

template <class Curve>
std::function<float(float)> inOut(Curve in)
{
    // The first half is the curve at double speed and half height, the second its mirror image.
    // For t squared, 0.25 gives 0.125 and 0.75 gives 0.875.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

auto power(float rate)
{
    // An overshooting curve around this one can pass a negative t, and a negative base with a
    // broken exponent would give NaN.
    return [rate](float t) { return std::pow(std::max(t, 0.0f), rate); };
}

std::function<float(float)> curveOf(Ease curve)
{
    switch (curve) {
    case Ease::SineIn:
        return sineIn;
    case Ease::SineOut:
        return out(sineIn);
    case Ease::SineInOut:
        return inOut(sineIn);
    case Ease::ExponentialIn:
        return exponentialIn;
    case Ease::ExponentialOut:
        return out(exponentialIn);
    case Ease::ExponentialInOut:
        return inOut(exponentialIn);
    case Ease::BackIn:
        return backIn;
    case Ease::BackOut:
        return out(backIn);
    case Ease::BackInOut:
        return inOut(backIn);
    case Ease::BounceIn:
        return bounceIn;
    case Ease::BounceOut:
        return out(bounceIn);
    case Ease::ElasticOut:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return out(elasticIn);
}

} // namespace

Action moveTo(float seconds, Vec2 position)
{
    return progressive(seconds, [position](Node& node) {
        // Sets the position outright, so moves that others make meanwhile are overwritten; moveBy
        // adds them up instead.
        return [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset)
{
    return moveAlong(
        seconds, [offset](float t) { return offset * t; }, [=] { return moveBy(seconds, -offset); });
}

Action place(Vec2 position)
{
    return instant([position](Run& run) { run.node.setPosition(position); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return progressive(seconds, [=](Node& node) {
        return
            [=, &node, from = node.position()](float t) { node.setPosition(bezier(from, control1, control2, end, t)); };
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return moveAlong(
        seconds, [=](float t) { return bezier({}, control1, control2, end, t); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return progressive(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(mix(from, position, t) + hop(height, jumps, t));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return moveAlong(
        seconds, [=](float t) { return offset * t + hop(height, jumps, t); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return progressive(seconds, [=](Node& node) {
        return [=, &node, x = node.scaleX(), y = node.scaleY()](float t) {
            node.setScale(std::lerp(x, scaleX, t), std::lerp(y, scaleY, t));
        };
    });
}

Action scaleBy(float seconds, float factor)
{
    const auto begin = [factor](Node& node) {
        return [factor, &node, x = node.scaleX(), y = node.scaleY()](float t) {
            node.setScale(std::lerp(x, x * factor, t), std::lerp(y, y * factor, t));
        };
    };
    // Undoes the scaling by division, so a factor of 0 has no usable reverse.
    return progressive(seconds, begin, [=] { return scaleBy(seconds, 1 / factor); });
}

Action rotateTo(float seconds, float degrees)
{
    return progressive(seconds, [degrees](Node& node) {
        // Takes the shorter way round. From 350 to 10 degrees the remainder is 20, so the turn
        // runs from -10 to 10 and ends on exactly the angle asked for.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
        return [&node, from, degrees](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees)
{
    const auto begin = [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    };
    return progressive(seconds, begin, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(float seconds, int opacity)
{
    const auto begin = [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    };
    // The complement makes fadeIn and fadeOut each other's reverse. It does not bring back the
    // former opacity: the reverse of a fade to 100 is a fade to 155.
    return progressive(seconds, begin, [=] { return fadeTo(seconds, 255 - opacity); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return progressive(seconds, [to = color](Node& node) {
        return [&node, from = node.color(), to](float t) {
            node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

Action blink(float seconds, int times)
{
    return progressive(seconds, [times](Node& node) {
        return [&node, wasVisible = node.isVisible(), times](float t) {
            // Hidden in the first half of each blink and visible in the second. The end restores
            // the visibility from the start, so a hidden node stays hidden.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
        };
    });
}

Action progressTo(float seconds, float percent)
{
    return progress(seconds, std::nullopt, percent);
}

Action progressFromTo(float seconds, float from, float to)
{
    return progress(seconds, from, to, [=] { return progressFromTo(seconds, to, from); });
}

Action animate(const Animation& animation)
{
    // A copy that all runs and the reverse share, so the caller's animation need not live on.
    const auto shared = std::make_shared<const Animation>(animation);
    const auto begin = [shared](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        const bool restores = sprite && shared->restoresFrame;
        // `shown` starts at -1 so that even frame 0 counts as a change and is set.
        return [shared, sprite, before = restores ? sprite->frame() : SpriteFrame(), shown = -1](float t) mutable {
            const int count = static_cast<int>(shared->frames.size());
            if (!sprite || count == 0)
                return;
            // The small addition makes up for rounding just short of a frame: ten frames at
            // 0.29999 give 3.0009 and so frame 3, not 2. At t = 1 the index would be one too high,
            // which the clamp prevents.
            const int index = std::clamp(static_cast<int>(t * count + 1e-3f), 0, count - 1);
            if (t >= 1 && shared->restoresFrame)
                sprite->setFrame(before);
            else if (std::exchange(shown, index) != index)
                sprite->setFrame(shared->frames[index]);
        };
    };
    const auto reverse = [shared] {
        Animation backwards = *shared;
        std::ranges::reverse(backwards.frames);
        return animate(backwards);
    };
    return progressive(static_cast<double>(animation.delayPerFrame) * animation.frames.size(), begin, reverse);
}

Action tween(float seconds, std::function<void(float)> apply)
{
    // Each run works on its own copy of the function, unlike callWith.
    return progressive(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action show()
{
    // `hide` is handed over as a function, to be called only when the reverse is wanted; show and
    // hide can name each other this way.
    return instant([](Run& run) { run.node.setVisible(true); }, hide);
}

Action hide()
{
    return instant([](Run& run) { run.node.setVisible(false); }, show);
}

Action delay(float seconds)
{
    return progressive(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function)
{
    return Action(std::move(function));
}

Action callWith(std::function<void(Node&)> function)
{
    return instant([function = std::move(function)](Run& run) { function(run.node); });
}

Action removeSelf()
{
    return instant([](Run& run) {
        // Set before the removal, so that the stop it causes does not keep the rest of a sequence
        // from running.
        run.removedSelf = true;
        run.node.removeFromParent();
    });
}

Action sequence(std::vector<Action> actions)
{
    double seconds = 0;
    for (const Action& action : actions)
        seconds += action.duration();
    // Shared, so that the references chain takes to its children stay valid however often the
    // action or its steps are copied.
    const auto list = std::make_shared<const std::vector<Action>>(std::move(actions));
    return chain(
        seconds, list->size(), [list](size_t index) -> const Action& { return (*list)[index]; },
        [list] {
            return sequence(eachReversed({list->rbegin(), list->rend()}));
        });
}

Action spawn(std::vector<Action> actions)
{
    double seconds = 0;
    // The group lasts as long as its longest action.
    for (const Action& action : actions)
        seconds = std::max(seconds, action.duration());
    const auto list = std::make_shared<const std::vector<Action>>(std::move(actions));
    const auto start = [list](Run& run) -> Step {
        std::vector<Step> steps;
        // All children start before the first step is made, so each reads the node untouched by
        // the others.
        for (const Action& action : *list)
            steps.push_back(action.start(run));
        return [&run, list, steps = std::move(steps)](double time, bool last) mutable {
            for (size_t i = 0; i < steps.size() && !isHalted(run); ++i) {
                const double own = (*list)[i].duration();
                // Each child gets its closing call at its own end and is then emptied, so it is
                // not called again while longer ones go on.
                if (steps[i] && (last || time + kTimeTolerance >= own))
                    std::exchange(steps[i], nullptr)(own, true);
                else if (steps[i])
                    steps[i](time, false);
            }
        };
    };
    return {seconds, start, [list] { return spawn(eachReversed(*list)); }};
}

Action repeat(Action action, int times)
{
    // Also keeps a negative number from turning into a huge count when it becomes a size_t.
    if (times <= 0)
        return {};
    return chain(
        action.duration() * times, times, [action](size_t) -> const Action& { return action; },
        [=] { return repeat(action.reversed(), times); });
}

Action forever(Action action)
{
    // A round lasts at least a frame, or one frame would hold endlessly many.
    const Action round = action.duration() < kFrameSeconds ? spawn(action, delay(kFrameSeconds)) : action;
    // With an endless length, whatever follows this in a sequence has no turn. The reverse starts
    // from the action as given and adds its own padding if needed.
    return chain(
        std::numeric_limits<double>::infinity(), std::numeric_limits<size_t>::max(),
        [round](size_t) -> const Action& { return round; }, [action] { return forever(action.reversed()); });
}

Action ease(Ease curve, Action action)
{
    return eased(std::move(action), curveOf(curve));
}

Action easeIn(Action action, float rate)
{
    return eased(std::move(action), power(rate));
}

Action easeOut(Action action, float rate)
{
    // The inverse exponent makes a quick start: for a rate of 2, a quarter of the time covers half
    // the way, where easeIn covers a sixteenth.
    return eased(std::move(action), power(1 / rate));
}

Action easeInOut(Action action, float rate)
{
    return eased(std::move(action), inOut(power(rate)));
}

} // namespace act
} // namespace engine
