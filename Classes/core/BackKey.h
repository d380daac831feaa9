#pragma once

#include "engine/Node.h"

/// The screens' handlers of the back key. The newest one that is in force answers, so a screen that leaves gives the
/// key back to the one below it, in whatever order screens end. When none answers, the host is asked to exit.
class BackKey {
public:
    static BackKey& getInstance();
    BackKey();

    /// In force until the token ends.
    engine::Token push(std::function<void()> handler);
    /// In force whenever the node is shown, for as long as it lives.
    void attach(engine::Node& owner, std::function<void()> handler);

    /// Runs the current handler. Returns whether there is one.
    bool press();

private:
    struct Handler {
        engine::Slot<> slot;
        const engine::Node* owner = nullptr;
    };

    engine::Token add(const engine::Node* owner, std::function<void()> handler);

    std::vector<std::shared_ptr<Handler>> m_handlers;
    engine::Token m_key;
};
