#pragma once

#include "PublicSrc/UserService.h"
#include "engine/Node.h"

namespace hall {

/// The dialog of the seven-day sign-in and of the allowance for players who have run out of gold.
class Reward : public engine::Layer {
public:
    /// In place of any that the parent has.
    static Reward& open(engine::Node& parent);
    /// Stays hidden until the server says that today's sign-in is still open, and goes unseen otherwise.
    static void openIfUnsigned(engine::Node& parent);

protected:
    void init() override;
    void onExit() override;

private:
    void showPanel(bool allowance);

    void sendCheckinQueryInfo();
    void sendCheckinDone();
    void checkininfo(wire::Reader in);
    void checkinresult(wire::Reader in);
    void showDays(bool signedToday);
    void celebrate(int64_t reward);

    void sendEnsureTake();
    void baseensureparamter(wire::Reader in);
    void baseensureresult(wire::Reader in);

    UserService m_service;
    engine::Node* m_signIn = nullptr;
    engine::Node* m_allowance = nullptr;
    int m_days = 0;
    /// The allowance is for those who have at most this much; 0 until it is known.
    int64_t m_threshold = 0;
};

} // namespace hall
