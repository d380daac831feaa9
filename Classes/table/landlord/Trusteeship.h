#pragma once

#include "engine/Node.h"

namespace landlord {

/// The question that the own seat has been asked, if any, and who answers it: the player, or the client as the
/// player's trustee. Its overlay covers the table while the client does, and a tap on it ends that.
class Trusteeship {
public:
    explicit Trusteeship(engine::Node& root);
    Trusteeship(const Trusteeship&) = delete;
    Trusteeship& operator=(const Trusteeship&) = delete;

    bool isOn() const { return m_overlay.isVisible(); }
    /// Switching it on answers the open question.
    void gameTrusteeship(bool on);

    /// Shows a question's panel, in place of any other. `answerForPlayer` is what the trustee does.
    void offer(engine::Node& panel, std::function<void()> answerForPlayer);
    /// The same, but a trustee answers at once.
    void ask(engine::Node& panel, std::function<void()> answerForPlayer);
    /// The question has been answered, or no longer stands.
    void closeQuestion();

private:
    engine::Node& m_overlay;
    engine::Node* m_panel = nullptr;
    std::function<void()> m_answerForPlayer;
};

} // namespace landlord
