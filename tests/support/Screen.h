#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

#include <chrono>
#include <variant>

namespace support {

/// What a gesture aims at: a name or path of names ("bg/exitBtn"), a tag, a node, or a point of the world. Of several
/// nodes with a name or tag, the topmost that is shown is meant.
class Target {
public:
    Target(const char* path) : m_what(std::string(path)) {}
    Target(std::string path) : m_what(std::move(path)) {}
    Target(int tag) : m_what(tag) {}
    Target(engine::Node& node) : m_what(&node) {}
    Target(engine::Node* node) : m_what(node) {}
    Target(engine::Vec2 point) : m_what(point) {}

    /// The shown node of the running scene that is meant; null when there is none, and for a point.
    engine::Node* node() const;
    const engine::Vec2* point() const { return std::get_if<engine::Vec2>(&m_what); }
    std::string describe() const;

private:
    std::variant<std::string, int, engine::Node*, engine::Vec2> m_what;
};

/// Plays the user of the living headless runtime: lets time pass, touches, types and looks. It owns nothing of the
/// client. What cannot be done fails the running test and returns false.
class Screen {
public:
    using Condition = std::function<bool()>;

    /// How long a wait may take in real time: generous, as a loaded machine running every suite at once is slow.
    static constexpr std::chrono::seconds kPatience{60};

    // Time

    /// Called before every frame with its length, and before every pump with 0: the place to drive a test's servers.
    void setBeforeFrame(std::function<void(float seconds)> hook) { m_beforeFrame = std::move(hook); }
    void step(int frames = 1);
    void advance(double seconds);
    /// Delivers what other threads have handed over, without game time passing.
    void pump();
    /// Steps frames until the condition holds, leaving real threads time to work. Once `gameSeconds` have passed it
    /// only pumps, until its patience ends.
    bool waitUntil(const Condition& condition, double gameSeconds = 120);
    /// Waits for the condition without game time passing.
    bool pumpUntil(const Condition& condition);
    bool waitFor(const Target& target);
    bool waitForText(const std::string& part);
    /// Steps until no change of scene is under way. Every gesture does this first.
    void finishTransition();

    // Gestures, through the real hit test. A node must be shown, on the screen, not covered, and take touches.

    bool tap(const Target& target);
    /// Taps as `tap` does where that can be done; where it cannot, only says so, without failing the test. For a test
    /// whose own screen may have anything on top.
    bool tapIfReachable(const Target& target);
    /// Taps the topmost label, button or check box whose text is exactly this.
    bool tapText(const std::string& text);
    /// Moves evenly over some frames, and rests before it lets go so that nothing is flung.
    bool drag(const Target& from, engine::Vec2 by, int frames = 6);
    /// The parts of a gesture.
    bool press(const Target& target);
    void moveTo(engine::Vec2 point);
    void release();
    /// Taps a slider where it has that value.
    bool slide(const Target& slider, int percent);
    /// Upwards when positive.
    bool turnWheel(const Target& target, float notches);
    /// Scrolls the views around a node until it is in sight.
    bool reveal(const Target& target);

    /// Into the box that is being edited.
    bool type(const std::string& text);
    /// Taps an edit box, erases what it holds and types.
    bool fill(const Target& box, const std::string& text);
    void pressBackspace(int times = 1);
    void pressEnter();
    void pressBack();

    // Looking

    engine::Scene* scene() const;
    /// The shown node that is meant; null when there is none or it is no T.
    template <class T = engine::Node>
    T* find(const Target& target) const
    {
        return dynamic_cast<T*>(target.node());
    }
    /// Every shown node of that class, in drawing order.
    template <class T>
    std::vector<T*> all() const
    {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* typed = dynamic_cast<T*>(node))
                found.push_back(typed);
        }
        return found;
    }
    /// The topmost shown node of that class, or null.
    template <class T>
    T* top() const
    {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    bool isShown(const Target& target) const { return target.node() != nullptr; }

    /// The texts in sight, in drawing order: labels, digits, captions and the contents of edit boxes.
    std::vector<std::string> texts() const;
    /// Whether one of them contains this.
    bool showsText(const std::string& part) const;
    /// The texts of a shown node and of all below it, joined by spaces.
    std::string textOf(const Target& target) const;
    /// The names of the pictures in sight, of sprites and buttons.
    std::vector<std::string> pictures() const;
    bool showsPicture(const std::string& part) const;
    /// The shown nodes that have a name, tag or text, one a line.
    std::string dump() const;

    /// Saves <build>/shots/<label>/<name>.png, where the test program is <label>_tests, and returns the picture.
    engine::Image screenshot(const std::string& name);

private:
    std::vector<engine::Node*> shownNodes() const;
    std::optional<engine::Vec2> aim(const Target& target);
    bool pressAt(engine::Vec2 point, const Target& target);
    bool fail(const std::string& message) const;

    std::function<void(float)> m_beforeFrame;
    engine::Vec2 m_finger;
    /// While set, what cannot be done fails no test.
    bool m_tolerant = false;
};

} // namespace support
