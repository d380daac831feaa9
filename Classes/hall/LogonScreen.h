#pragma once

#include "core/Wire.h"
#include "engine/Node.h"

namespace hall {

/// A screen that logs on to the login server. It stores the account and the server list in the hall data, covers the
/// wait with the loading overlay, shows refusals, and fades to the plaza when the list is complete.
class LogonScreen : public engine::Layer {
public:
    static constexpr int kTagLoading = 1;

    /// Shows the overlay; a logon request has just been sent.
    void loadLoading();

protected:
    /// `operation` begins the log lines of success and failure.
    explicit LogonScreen(std::string operation) : m_operation(std::move(operation)) {}

    void onEnterTransitionDidFinish() override;

    /// The hall data holds the account.
    virtual void onLoggedOn() = 0;
    /// Shows the server's message unless overridden.
    virtual void onNickNameTaken(const std::string& message);

private:
    enum class Phase { Idle, LoggedOn, Listing, Listed };

    void loginResult(uint16_t sub, wire::Reader in);
    void onSuccess(wire::Reader in);
    void onFailure(wire::Reader in);
    void roomlistResult(uint16_t sub, wire::Reader in);
    void onRooms(wire::Reader in);
    void onListComplete();
    void giveUp();
    static void loadFinish();

    std::string m_operation;
    Phase m_phase = Phase::Idle;
};

} // namespace hall
