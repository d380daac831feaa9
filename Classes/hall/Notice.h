#pragma once

#include "engine/Node.h"

namespace engine {
struct HttpResponse;
}

namespace hall {

/// The one-line marquee of the operator's notices. They are fetched once a run: later marquees stay empty.
class Notice : public engine::Node {
protected:
    void init() override;

private:
    void RequestNoticeContent();
    void NoticeRequestCallback(const engine::HttpResponse& reply);
    void scroll(const std::string& text);
};

} // namespace hall
