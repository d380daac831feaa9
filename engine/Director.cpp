/*
 * Keeps a stack of scenes and draws the one that runs. Pushing, popping and replacing change only
 * the stack and the next transition; changeScene, late in step or pump, compares the top with the
 * running scene and carries out the switch. Until finishTransition, the outgoing scene is held so
 * that it can be drawn along with the new one. Scenes that leave go to releaseLater, and
 * releaseRemoved comes last, so that a scheduled callback can replace its own scene while it runs.
 */
#include "engine/Director.h"

#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

/// The side from which a sliding scene comes, in screens.
Vec2 slideOrigin(Transition::Kind kind)
{
    switch (kind) {
    case Transition::Kind::SlideInFromLeft:
        return {-1, 0};
    case Transition::Kind::SlideInFromTop:
        return {0, 1};
    case Transition::Kind::SlideInFromBottom:
        return {0, -1};
    default:
        return {1, 0};
    }
}

void drawScene(Renderer& renderer, Scene* scene, Rect view, Vec2 screensAway = {})
{
    // Moving the view one way moves the scene the other: {1, 0} with a view 800 wide takes x from
    // 0 to -800, and the scene stands one screen to the right.
    view.x -= screensAway.x * view.width;
    view.y -= screensAway.y * view.height;
    if (scene)
        scene->visit(renderer, renderer.viewOf(view), kWhite);
}

} // namespace

Director::Director() : m_frameSize(runtimeOptions().frameSize)
{
    setDesignResolution(m_frameSize, ResolutionPolicy::ExactFit);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, Transition transition)
{
    if (scene && !m_stack.empty())
        drop(m_stack.size() - 1);
    pushScene(std::move(scene), transition);
}

void Director::replaceAllScenes(std::shared_ptr<Scene> scene, Transition transition)
{
    if (scene)
        drop(0);
    pushScene(std::move(scene), transition);
}

void Director::pushScene(std::shared_ptr<Scene> scene, Transition transition)
{
    if (!scene)
        return;
    m_stack.push_back(std::move(scene));
    m_nextTransition = transition;
}

void Director::popScene(Transition transition)
{
    if (m_stack.size() < 2)
        return;
    drop(m_stack.size() - 1);
    m_nextTransition = transition;
}

void Director::popToRootScene()
{
    while (m_stack.size() > 1)
        popScene();
}

void Director::drop(size_t keptScenes)
{
    for (; m_stack.size() > keptScenes; m_stack.pop_back())
        releaseLater(std::move(m_stack.back()));
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy)
{
    if (size.empty())
        return;
    m_designSize = size;
    Size visible = size;
    // A 960x640 design on a 1920x1080 frame has ratios 0.5 and 0.59; the smaller gives 960x540
    // visible, centred from y = 50, and the design's edges are cropped.
    if (policy == ResolutionPolicy::NoBorder)
        visible = m_frameSize * std::min(size.width / m_frameSize.width, size.height / m_frameSize.height);
    m_visibleRect = {size.center() - visible.center(), visible};
}

void Director::stopAnimation()
{
    m_animating = false;
    input().cancelTouch();
}

void Director::step()
{
    if (!m_animating)
        return;
    ++m_frameCount;
    if (clock().isStepped())
        clock().advance(kFrameTime);
    scheduler().pump();
    scheduler().tick();
    // A transition of 0.5 s ends on its 30th frame; the tolerance keeps a product that falls just
    // short from costing one more.
    if (m_transitioning && ++m_transitionFrames * kFrameSeconds + kTimeTolerance >= m_transition.seconds)
        finishTransition();
    changeScene();
    releaseRemoved();
}

void Director::pump()
{
    if (!m_animating)
        return;
    scheduler().pump();
    changeScene();
    releaseRemoved();
}

void Director::changeScene()
{
    // The view follows the design resolution only while its scene is on top. After that it stays,
    // so that a resolution set for the next scene does not distort the old one.
    if (topScene() == runningScene()) {
        m_runningView = m_visibleRect;
        return;
    }
    finishTransition();
    input().cancelTouch();
    m_outgoing = m_running;
    m_outgoingView = m_runningView;
    if (m_outgoing)
        m_outgoing->exitStage();

    // The hooks so far may have asked for yet another scene.
    m_running = m_stack.back();
    m_transition = std::exchange(m_nextTransition, {});
    m_transitionFrames = 0;
    m_transitioning = true;
    m_running->enterStage();
    // Read after enterStage, in which the scene may set its own design resolution.
    m_runningView = m_visibleRect;
    // Ending at once also spares drawTransition a division by zero.
    if (m_transition.kind == Transition::Kind::None || m_transition.seconds <= 0)
        finishTransition();
}

void Director::finishTransition()
{
    if (!std::exchange(m_transitioning, false))
        return;
    m_running->finishEntering();
    if (m_outgoing)
        releaseLater(std::move(m_outgoing));
}

void Director::releaseRemoved()
{
    // A destructor may remove further nodes.
    while (!m_removed.empty()) {
        // The pointer leaves the vector first and is let go at the end of the pass, so a
        // destructor that adds to m_removed does not upset pop_back.
        const auto node = std::move(m_removed.back());
        m_removed.pop_back();
    }
}

void Director::clear()
{
    if (m_running)
        m_running->exitStage();
    m_transitioning = false;
    releaseLater(std::move(m_running));
    releaseLater(std::move(m_outgoing));
    while (!m_removed.empty() || !m_stack.empty()) {
        drop(0);
        releaseRemoved();
    }
}

void Director::draw(Renderer& renderer)
{
    if (m_transitioning)
        drawTransition(renderer);
    else
        drawScene(renderer, m_running.get(), topScene() == runningScene() ? m_visibleRect : m_runningView);
}

void Director::drawTransition(Renderer& renderer)
{
    const float progress = std::min(1.0f, m_transitionFrames * kFrameSeconds / m_transition.seconds);
    const auto drawOld = [&] { drawScene(renderer, m_outgoing.get(), m_outgoingView); };
    const auto drawNew = [&] { drawScene(renderer, m_running.get(), m_runningView); };
    const Rect screen{0, 0, 1, 1};
    const Transform view = renderer.viewOf(screen);
    const auto drawInMiddle = [&](float share, const auto& drawContent) {
        renderer.clipped(Rect((1 - share) / 2, (1 - share) / 2, share, share), view, [&] {
            renderer.fillRect(screen, view, kBlack);
            drawContent();
        });
    };

    switch (m_transition.kind) {
    case Transition::Kind::Fade:
        progress < 0.5f ? drawOld() : drawNew();
        // Black is clear at progress 0, 127 at 0.25, full at 0.5 and clear again at 1, so it
        // covers the moment when the scenes change over.
        renderer.fillRect(screen, view, kBlack.withAlpha(static_cast<uint8_t>(255 * (1 - std::abs(2 * progress - 1)))));
        break;
    case Transition::Kind::ProgressInOut:
        drawOld();
        drawInMiddle(progress, drawNew);
        break;
    case Transition::Kind::ProgressOutIn:
        drawNew();
        drawInMiddle(1 - progress, drawOld);
        break;
    default: {
        // The slide slows towards its end. From the right at progress 0.5, remaining is 0.25: the
        // new scene is a quarter screen to the right and the old one three quarters to the left,
        // edge to edge.
        const float remaining = (1 - progress) * (1 - progress);
        const Vec2 origin = slideOrigin(m_transition.kind);
        drawScene(renderer, m_outgoing.get(), m_outgoingView, origin * (remaining - 1));
        drawScene(renderer, m_running.get(), m_runningView, origin * remaining);
    }
    }
}

Image Director::screenshot()
{
    return renderer().capture(m_frameSize, kBlack, [this] { draw(renderer()); });
}

Director& director()
{
    return service<Director>();
}

} // namespace engine
