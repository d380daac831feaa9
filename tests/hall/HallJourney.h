#pragma once

#include "DataMgrSrc/HallDataMgr.h"
#include "core/Md5.h"
#include "tests/support/Journey.h"

namespace hall_test {

using support::Bytes;
using support::Line;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr uint32_t kUserId = 1001;
constexpr int64_t kGold = 1'000'000;
constexpr int64_t kBankGold = 500'000;
inline const std::string kMachine = support::FakeHost::kDeviceId;

/// A journey that stays in the hall.
class HallJourney : public support::Journey {
protected:
    static HallDataMgr& data() { return HallDataMgr::getInstance(); }
    standin::Account& account() { return servers.accounts().first(); }
    std::string digest() const { return MD5Encrypt(host.password); }

    /// Taps a button and waits for the screen that it opens, or closes, to come to rest.
    void open(const support::Target& button);
    /// Lets dialogs finish growing first.
    void shoot(const std::string& name);
    /// Expects a pop-up with this text, and taps its OK.
    void confirm(const std::string& text);

    /// The requests to the user service so far, and a reply from it.
    std::vector<Bytes> asked(uint16_t sub) { return sent(Line::Login, 3, sub); }
    void answer(uint16_t sub, const Bytes& body) { send(Line::Login, 3, sub, body); }
    /// A request of that size with the user id and the login password at `offset`.
    Bytes signedRequest(size_t size, size_t offset = 0) const;

    /// Answers a web path with a fixed body.
    void serve(const std::string& path, const std::string& body, int status = 200);
    /// The web requests for that path so far.
    std::vector<standin::WebRequest> fetched(const std::string& path, const std::string& action = {});

    /// Logs on to a room without its lobby, and moves the bank to the room route.
    void takeRoomRoute();
};

} // namespace hall_test
