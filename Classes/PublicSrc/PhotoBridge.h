#pragma once

#include "engine/Image.h"
#include "engine/Token.h"

namespace hall {

/// Has the host pick a photo. The photo reaches the callback only while the bridge lives.
class PhotoBridge {
public:
    using Callback = std::function<void(const engine::Image&)>;

    /// Opens the host's picker and becomes the hall data manager's photo callback.
    void openPhoto(Callback choiceComplete);

    /// The host's answer: hands the picture at that path (PNG, JPEG or a GIF's first frame) to the photo callback,
    /// unless it is too small or cannot be read.
    static void UserHeadChange(const std::string& path);

private:
    engine::Token m_callback;
    engine::Token m_pathEvent;
};

} // namespace hall
