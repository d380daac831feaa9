/*
 * Fetches the notices, joins them into one line and scrolls it through a clipped window without
 * end. The frame and the text are added when the reply brings some text; until then, or after a
 * failed request, the node shows nothing.
 */
#include "hall/Notice.h"

#include "PublicSrc/WebServices.h"
#include "engine/Clipping.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "hall/Hall.h"

namespace hall {

using namespace engine;

namespace {

constexpr Size kWindow{475, 40};
constexpr float kLine = kWindow.height / 2;
/// The frame has a loudspeaker to the left of the window.
constexpr Vec2 kFramePosition{kWindow.width / 2 - 20, kLine};
constexpr Vec2 kFirstStart{242, kLine};
constexpr Vec2 kLaterStart{200, kLine};
// The label's left edge travels from 242 to -2200 on the first pass and from 200 on later ones,
// about 80 units a second. A line up to 2200 units wide has left the window completely before it
// starts again.
constexpr Vec2 kEnd{-2200, kLine};
constexpr float kPassSeconds = 30;
constexpr float kFontSize = 20;

struct NoticeMemory {
    bool requested = false;
};

} // namespace

void Notice::init()
{
    setSize(kWindow);
    setAnchor(kAnchorCenter);
    RequestNoticeContent();
}

void Notice::RequestNoticeContent()
{
    // The flag lives in a service and so outlasts this node: the request goes out once in a run,
    // however many notices are created.
    if (std::exchange(service<NoticeMemory>().requested, true))
        return;
    keep(http().get(mobileInterfaceUrl(format("getmobilenotice&kindid=%d", kClientId)),
                    std::bind_front(&Notice::NoticeRequestCallback, this)));
}

void Notice::NoticeRequestCallback(const HttpResponse& reply)
{
    if (!reply.ok())
        return;
    std::string text;
    // The trailing spaces keep one notice apart from the next in the joined line.
    for (const Json& notice : Json::parse(reply.body)["data"]["notice"])
        text += notice["date"].asString() + " " + notice["content"].asString() + "        ";
    if (text.empty())
        return;
    logInfo("notice event");
    scroll(text);
}

void Notice::scroll(const std::string& text)
{
    addAt<Sprite>({.position = kFramePosition}, "plazz/notice_back.png");
    // Cuts the text off at the window's edges; the frame is added outside it, as its loudspeaker
    // reaches beyond the window.
    auto& window = add<ClipRect>(Rect({}, kWindow));
    auto& label = window.addAt<Label>({.position = kFirstStart, .name = "notice_text"}, text, kFontSize);
    label.setAnchor(kAnchorLeft);
    label.runAction(act::forever(act::sequence(act::moveTo(kPassSeconds, kEnd), act::place(kLaterStart))));
}

} // namespace hall
