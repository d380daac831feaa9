#pragma once

#include "engine/Image.h"
#include "engine/Token.h"

#include <map>

/// Fetches custom head pictures into the hall data manager's cache, and announces them with qVNd_FaceRequest. A request
/// outlives the sprite that asked for it.
class HeadPictures {
public:
    /// The width and height of a custom picture.
    static constexpr int kEdge = 48;

    static HeadPictures& getInstance();

    /// Fetches the own player's picture and uploads it. Does nothing while a request for that user is under way.
    void download(const std::string& url, uint32_t userId);
    /// Takes a reply of 48 x 48 pixels of 4 bytes: blue, green, red and one that is not used.
    void FaceRequestCallback(uint32_t userId, std::string_view body);
    /// Caches and announces a picture.
    void store(uint32_t userId, engine::Image picture);

private:
    void onDownloaded(uint32_t userId, std::string_view body);

    std::map<uint32_t, engine::Token> m_requests;
};
