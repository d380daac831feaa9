// The web service of the landlord game's prize wheel.

#include "tests/standin/Operator.h"

#include <utility>

namespace standin {
namespace {

/// Draws the ten slots in turn, and grants a signed claim once if it is for the slot that was drawn last.
const Service kPrizeWheel([](Operator& servers) {
    servers.onWeb("/PcSer/RouWin.ashx", [draws = 0, drawn = std::string()](const WebRequest& request) mutable {
        if (request.field("active") == "GetPrizeV2") {
            drawn = std::to_string(++draws * 3 % 10);
            return WebReply{drawn + "ticket" + std::to_string(draws), "text/plain"};
        }
        const bool granted = request.field("Rand").size() == 32 && request.field("Prize") == std::exchange(drawn, "-");
        return WebReply{granted ? "1" : "0", "text/plain"};
    });
});

} // namespace
} // namespace standin
