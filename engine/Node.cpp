/*
 * Keeps the scene tree, the passage of nodes on and off the stage, the cached transforms and the
 * bookkeeping of actions and timers. A child adopted by a parent on stage enters at once, and a
 * detached one leaves the stage before its link to the parent is cut. Actions and timers are
 * handed to the scheduler; the node keeps weak pointers and stops them by setting their ended
 * flag. Drawing runs from visit to drawTree and back into visit for each child, passing transform
 * and color down.
 */
#include "engine/Node.h"

#include <atomic>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "engine.update";

std::atomic<size_t> liveNodes{0};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action, int actionTag)
        : tag(actionTag), m_action(std::move(action)), m_run{node, ended}
    {
        owner = &node;
    }

    void tick() override
    {
        // The action starts on its first tick, not in runAction, so whatever it reads from the
        // node is as of that frame.
        if (!m_step)
            m_step = m_action.start(m_run);
        // Time comes from a whole count of frames, so rounding errors do not add up. At 60 frames
        // a second the 30th tick would give 0.5.
        const double seconds = static_cast<double>(++m_frames) / kFramesPerSecond;
        const bool last = seconds + kTimeTolerance >= m_action.duration();
        // The last step gets the exact duration, so the action finishes on its end value even when
        // the frame time overshoots.
        m_step(last ? m_action.duration() : seconds, last);
        // The step may have stopped this very action, and that must not be undone.
        ended = ended || last;
    }

    const int tag;

private:
    Action m_action;
    Action::Run m_run;
    Action::Step m_step;
    int64_t m_frames = 0;
};

// A stopped task can stay in memory for a while, so one that has ended counts as gone too.
template <class T>
std::shared_ptr<T> ifLive(const std::weak_ptr<T>& task)
{
    auto live = task.lock();
    return live && !live->ended ? live : nullptr;
}

// Tests all direct children before going down into the first of them. With children A and B, where
// A holds C, C holds D and B holds E, the order is A, B, C, D, E.
template <class Matches>
Node* searchBelow(const Node& node, bool deep, const Matches& matches)
{
    for (const auto& child : node.children()) {
        if (matches(*child))
            return child.get();
    }
    if (deep) {
        for (const auto& child : node.children()) {
            if (Node* found = searchBelow(*child, true, matches))
                return found;
        }
    }
    return nullptr;
}

} // namespace

/// What most nodes never need.
struct Node::Extras {
    std::vector<std::weak_ptr<RunningAction>> actions;
    std::vector<std::pair<std::string, std::weak_ptr<Timer>>> timers;
    std::vector<Token> tokens;
    // Emptied by exitStage, while the tokens above stay until the node is destroyed.
    std::vector<Token> stageTokens;
    std::shared_ptr<bool> presence;
};

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    stopAllActions();
    unscheduleAll();
    // Ends the kept tokens while the node's other members still exist.
    m_extras.reset();
    // A child that someone else still holds outlives its parent and must not point back at it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    --liveNodes;
}

size_t Node::liveCount()
{
    return liveNodes;
}

Node::Extras& Node::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

std::weak_ptr<const bool> Node::presence()
{
    auto& presence = extras().presence;
    // True from the start, even for a node without a parent. From then on adopt and detach switch
    // it.
    if (!presence)
        presence = std::make_shared<bool>(true);
    return presence;
}

void Node::applyPlace(const Place& place)
{
    setPosition(place.position);
    setZOrder(place.z);
    if (place.tag != kNoTag)
        setTag(place.tag);
    if (!place.name.empty())
        setName(place.name);
}

void Node::adopt(std::shared_ptr<Node> child)
{
    if (child->m_parent)
        child->detach();
    child->m_parent = this;
    child->m_arrival = ++m_childArrivals;
    if (child->m_extras && child->m_extras->presence)
        *child->m_extras->presence = true;
    // An appended child needs a sort only if it belongs before the last one: z 0 after z 5 does, z
    // 5 after z 5 does not.
    if (!m_children.empty() && m_children.back()->m_zOrder > child->m_zOrder)
        m_childrenUnsorted = true;
    m_children.push_back(child);

    // While this node is still entering, the child only enters too, and this node's finishEntering
    // completes it later.
    if (m_stage != Stage::Off)
        child->enterStage();
    if (m_stage == Stage::On)
        child->finishEntering();
}

std::shared_ptr<Node> Node::detach()
{
    // Keeps the node alive after the parent's list lets go of it.
    auto self = shared_from_this();
    if (!m_parent)
        return self;
    // Comes before the unlinking, so onExit still sees the parent. That hook may itself detach the
    // node, hence the second test of the parent below.
    exitStage();
    if (Node* parent = std::exchange(m_parent, nullptr)) {
        // From the back, which makes removing all children, or the youngest, cheap.
        auto& siblings = parent->m_children;
        // The base of a reverse iterator lies one past its element, so prev steps back onto it.
        // Erasing keeps the order of the rest, and no new sort is needed.
        siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), self).base()));
        director().releaseLater(self);
    }
    if (m_extras && m_extras->presence)
        *m_extras->presence = false;
    return self;
}

void Node::removeFromParent()
{
    if (m_parent)
        detach()->stopTree();
}

void Node::removeAllChildren()
{
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::removeChildByTag(int tag)
{
    if (Node* node = child(tag))
        node->removeFromParent();
}

void Node::removeChildByName(std::string_view name)
{
    if (Node* node = child(name))
        node->removeFromParent();
}

const std::vector<std::shared_ptr<Node>>& Node::children() const
{
    // Sorting waits until somebody asks for the list. Arrival numbers differ among siblings, so
    // the order is definite: (0, 3), (0, 7), (1, 2).
    if (std::exchange(m_childrenUnsorted, false))
        std::ranges::sort(m_children, {},
                          [](const auto& child) { return std::pair(child->m_zOrder, child->m_arrival); });
    return m_children;
}

Node* Node::search(int tag, bool deep) const
{
    return searchBelow(*this, deep, [tag](const Node& node) { return node.m_tag == tag; });
}

Node* Node::search(std::string_view name, bool deep) const
{
    return searchBelow(*this, deep, [name](const Node& node) { return node.m_name == name; });
}

void Node::setZOrder(int z)
{
    // Setting the same z again keeps the node's place among its equals. Without a parent only z is
    // stored, since adopt gives the arrival number.
    if (std::exchange(m_zOrder, z) != z && m_parent) {
        m_arrival = ++m_parent->m_childArrivals;
        m_parent->m_childrenUnsorted = true;
    }
}

// The hooks may add and remove nodes, so each walk goes over a copy of the children and tests the stage again.

void Node::enterStage()
{
    if (m_stage != Stage::Off)
        return;
    // Set before the walk, so that children added by a hook enter through adopt. If the walk
    // reaches a child twice, the second call returns at once.
    m_stage = Stage::Entering;
    for (const auto& child : std::vector(children())) {
        // A hook of an earlier child may have removed this one, or taken the whole node off the
        // stage.
        if (child->m_parent == this && isRunning())
            child->enterStage();
    }
    if (isRunning())
        onEnter();
}

void Node::finishEntering()
{
    if (m_stage != Stage::Entering)
        return;
    // Set before the walk, so a child that a hook adds from here on is finished by adopt.
    m_stage = Stage::On;
    for (const auto& child : std::vector(children()))
        child->finishEntering();
    if (isRunning())
        onEnterTransitionDidFinish();
}

void Node::exitStage()
{
    // The stage is Off before any hook runs, so a hook that detaches this node again does not
    // cause a second onExit.
    if (std::exchange(m_stage, Stage::Off) == Stage::Off)
        return;
    for (const auto& child : std::vector(children()))
        child->exitStage();
    onExit();
    // The list is moved out before its tokens end, so one that calls back into the node finds it
    // empty.
    if (m_extras)
        std::exchange(m_extras->stageTokens, {});
}

void Node::stopTree()
{
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children)
        child->stopTree();
}

void Node::setPosition(Vec2 position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoresAnchorForPosition(bool ignores)
{
    m_ignoresAnchor = ignores;
    m_transformStale = true;
}

void Node::setSize(Size size)
{
    if (std::exchange(m_size, size) == size)
        return;
    m_transformStale = true;
    onSizeChanged();
}

void Node::setScale(float x, float y)
{
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

const Transform& Node::toParent() const
{
    if (std::exchange(m_transformStale, false)) {
        // Rotation is clockwise, hence the minus. An unrotated node skips the trigonometry and
        // gets exact values.
        const float sine = m_rotation == 0 ? 0 : std::sin(toRadians(-m_rotation));
        const float cosine = m_rotation == 0 ? 1 : std::cos(toRadians(-m_rotation));
        m_toParent = {cosine * m_scale.x, sine * m_scale.x, -sine * m_scale.y, cosine * m_scale.y};
        const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
        // Shifts the box so that the scaled and rotated pivot lands on the position. A node of 100
        // by 50 with anchor (0.5, 0.5), scale 2 and position (200, 100) has its pivot at (50, 25),
        // which maps to (100, 50), so the origin is (100, 50). With the anchor ignored it is (150,
        // 75).
        const Vec2 origin = m_position + (m_ignoresAnchor ? pivot : Vec2()) - m_toParent.apply(pivot);
        m_toParent.tx = origin.x;
        m_toParent.ty = origin.y;
    }
    return m_toParent;
}

Transform Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::isShown() const
{
    return isRunning() && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity)
{
    m_color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::runAction(const Action& action, int tag)
{
    auto running = std::make_shared<RunningAction>(*this, action, tag);
    // Finished entries are dropped whenever a new action is added, which keeps the list from
    // growing without end.
    std::erase_if(extras().actions, [](const auto& task) { return !ifLive(task); });
    extras().actions.push_back(running);
    scheduler().addAction(std::move(running));
}

void Node::stopAction(int tag)
{
    for (const auto& task : extras().actions) {
        if (const auto action = ifLive(task); action && action->tag == tag)
            action->ended = true;
    }
}

void Node::stopAllActions()
{
    if (!m_extras)
        return;
    for (const auto& task : m_extras->actions) {
        if (const auto action = task.lock())
            action->ended = true;
    }
    m_extras->actions.clear();
}

bool Node::hasAction(int tag) const
{
    return m_extras && std::ranges::any_of(m_extras->actions, [tag](const auto& task) {
               const auto action = ifLive(task);
               return action && action->tag == tag;
           });
}

size_t Node::actionCount() const
{
    return m_extras ? std::ranges::count_if(m_extras->actions, [](const auto& task) { return !!ifLive(task); }) : 0;
}

std::shared_ptr<Timer> Node::findTimer(std::string_view key) const
{
    // An empty key matches nothing, so several timers from `after` can run side by side, and
    // unscheduleAll is what stops them.
    if (m_extras && !key.empty()) {
        for (const auto& [timerKey, task] : m_extras->timers) {
            if (auto timer = timerKey == key ? ifLive(task) : nullptr)
                return timer;
        }
    }
    return nullptr;
}

void Node::startTimer(std::string_view key, std::shared_ptr<Timer> timer)
{
    // Ends the timer that holds the key, so a key has at most one live timer.
    unschedule(key);
    timer->owner = this;
    std::erase_if(extras().timers, [](const auto& entry) { return !ifLive(entry.second); });
    extras().timers.emplace_back(key, timer);
    scheduler().addTimer(std::move(timer));
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback)
{
    // Only a live repeating timer is changed in place. A one-shot with the same key is ended and
    // replaced.
    if (const auto timer = findTimer(key); timer && timer->repeats())
        timer->change(interval, std::move(callback));
    else
        startTimer(key, std::make_shared<Timer>(interval, true, std::move(callback)));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback)
{
    startTimer(key, std::make_shared<Timer>(delay, false, std::move(callback)));
}

void Node::unschedule(std::string_view key)
{
    if (const auto timer = findTimer(key))
        timer->ended = true;
}

void Node::unscheduleAll()
{
    if (!m_extras)
        return;
    for (const auto& [key, task] : m_extras->timers) {
        if (const auto timer = task.lock())
            timer->ended = true;
    }
    m_extras->timers.clear();
}

bool Node::isScheduled(std::string_view key) const
{
    return findTimer(key) != nullptr;
}

void Node::scheduleUpdate()
{
    // Every call passes the same fixed step, not a measured time.
    schedule(kUpdateKey, 0, [this] { update(kFrameSeconds); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateKey);
}

void Node::keep(Token token)
{
    extras().tokens.push_back(std::move(token));
}

void Node::keepOnStage(Token token)
{
    extras().stageTokens.push_back(std::move(token));
}

void Node::setTouchListener(TouchListener listener)
{
    m_touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

bool Node::hitTest(Vec2 world) const
{
    // A node without a size is never hit. The cheap test of its own box comes before the walk up,
    // where each ancestor judges the point in its own space.
    if (m_size.empty() || !Rect({}, m_size).contains(convertFromWorld(world)))
        return false;
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (!ancestor->showsChildrenAt(ancestor->convertFromWorld(world)))
            return false;
    }
    return true;
}

void Node::visit(Renderer& renderer, const Transform& parentTransform, Color parentColor)
{
    if (!m_visible)
        return;
    const Color color = parentColor == kWhite ? m_color : m_color * parentColor;
    // Without cascading, the children get the color that came from above, without this node's
    // share.
    drawTree(renderer, parentTransform * toParent(), color, m_cascades ? color : parentColor);
}

void Node::drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor)
{
    const auto& sorted = children();
    // With z-orders -5, -1, 0 and 3, the first two are drawn before the node and the others after
    // it. The walk uses the live list, so drawing must not add or remove children.
    auto child = sorted.begin();
    for (; child != sorted.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, transform, childColor);
    // A fully transparent node skips only its own drawing, as its children may not inherit the
    // opacity.
    if (color.a > 0)
        draw(renderer, transform, color);
    for (; child != sorted.end(); ++child)
        (*child)->visit(renderer, transform, childColor);
}

Layer::Layer()
{
    // In this constructor a derived class's onSizeChanged is not reached yet.
    setSize(winSize());
    setAnchor(kAnchorCenter);
    setIgnoresAnchorForPosition(true);
}

} // namespace engine
