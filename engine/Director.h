#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind {
        None,
        /// Through black.
        Fade,
        /// The new scene grows from the middle.
        ProgressInOut,
        /// The old scene shrinks into the middle.
        ProgressOutIn,
        SlideInFromLeft,
        SlideInFromRight,
        SlideInFromTop,
        SlideInFromBottom,
    };

    Kind kind = Kind::None;
    float seconds = 0;
};

enum class ResolutionPolicy {
    /// Scaled evenly to cover the frame; what overflows is cut.
    NoBorder,
    /// Stretched to the frame.
    ExactFit,
};

/// Owns the scenes and steps the frames.
///
/// A change of scene takes effect with the next frame, and of several in one frame the last wins. The order is: the
/// old scene's exit, the new scene's enter, the transition, the new scene's transition-finished, and then the old
/// scene's destruction unless it is only covered.
class Director {
public:
    Director();

    /// Also starts the first scene.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// Replaces the covered scenes too.
    void replaceAllScenes(std::shared_ptr<Scene> scene, Transition transition = {});
    void pushScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// The last scene is never popped.
    void popScene(Transition transition = {});
    void popToRootScene();

    /// The scene on stage, which during a transition is the incoming one; null before the first frame.
    Scene* runningScene() const { return m_running.get(); }
    /// The scene that is on stage once the changes asked for have happened.
    Scene* topScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    size_t sceneCount() const { return m_stack.size(); }
    /// A change is waiting or its transition is under way.
    bool isChangingScene() const { return m_transitioning || topScene() != runningScene(); }

    /// The device's screen, in pixels.
    Size frameSize() const { return m_frameSize; }
    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size winSize() const { return m_designSize; }
    /// The part of the design area that the frame shows.
    Rect visibleRect() const { return m_visibleRect; }

    /// While the loop is stopped, frames do nothing and no frame time passes.
    void stopAnimation();
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// Makes Runtime::run return.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// One frame of 1/60 s: posted functions, pumps, actions, timers, the change of scene, and the release of removed
    /// nodes. Draws nothing.
    void step();
    /// Posted functions, pumps and the change of scene, without any time passing.
    void pump();
    uint64_t frameCount() const { return m_frameCount; }

    void draw(Renderer& renderer);
    /// Draws the stage at the frame's size.
    Image screenshot();

    /// Keeps a removed node alive until the end of the frame.
    void releaseLater(std::shared_ptr<Node> node) { m_removed.push_back(std::move(node)); }
    /// Takes every scene off stage and destroys it.
    void clear();

private:
    void drop(size_t keptScenes);
    void changeScene();
    void finishTransition();
    void releaseRemoved();
    void drawTransition(Renderer& renderer);

    std::vector<std::shared_ptr<Scene>> m_stack;
    std::shared_ptr<Scene> m_running;
    std::shared_ptr<Scene> m_outgoing;
    std::vector<std::shared_ptr<Node>> m_removed;
    Transition m_nextTransition;
    Transition m_transition;
    int m_transitionFrames = 0;
    bool m_transitioning = false;
    Size m_frameSize;
    Size m_designSize;
    Rect m_visibleRect;
    /// What was visible when the running scene, and the one before it, last ran.
    Rect m_runningView;
    Rect m_outgoingView;
    bool m_animating = true;
    bool m_ended = false;
    uint64_t m_frameCount = 0;
};

Director& director();

/// The design size.
inline Size winSize()
{
    return director().winSize();
}

} // namespace engine
