/*
 * Gets custom head pictures into the shared cache by two routes: an image file from a web address,
 * or raw pixels passed to `FaceRequestCallback`. Both end in `store`, which announces the user's
 * id to listeners.
 */
#include "core/HeadPictures.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/GameEvents.h"
#include "core/ImageData.h"
#include "engine/HttpClient.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

/// Scales a picture to the edge's width and stands it on the bottom edge of a transparent square.
Image fitToSquare(const Image& picture, int edge)
{
    // Keeps at most a square from the end of the pixels, so a 100 x 200 picture loses its first
    // 100 rows. One of 96 x 48 stays whole, becomes 48 x 24 and fills the last 24 rows.
    Image bottom(picture.width, std::min(picture.height, picture.width));
    std::copy(picture.pixels.end() - std::ssize(bottom.pixels), picture.pixels.end(), bottom.pixels.begin());
    const Image scaled = bottom.scaled(edge, std::max(1, bottom.height * edge / bottom.width));
    Image square(edge, edge);
    std::ranges::copy_backward(scaled.pixels, square.pixels.end());
    return square;
}

} // namespace

HeadPictures& HeadPictures::getInstance()
{
    return service<HeadPictures>();
}

void HeadPictures::download(const std::string& url, uint32_t userId)
{
    if (url.empty() || m_requests.contains(userId))
        return;
    m_requests[userId] = http().get(url, [this, userId](const HttpResponse& reply) {
        if (reply.ok())
            onDownloaded(userId, reply.body);
        // Erased after a failure too, so a later call can try again.
        m_requests.erase(userId);
    });
}

void HeadPictures::FaceRequestCallback(uint32_t userId, std::string_view body)
{
    auto picture = Image::fromRgba(body, kEdge, kEdge);
    if (!picture)
        return;
    // The bytes were read as red first: 10, 20, 30 becomes red 30, green 20, blue 10.
    for (Color& pixel : picture->pixels)
        pixel = {pixel.b, pixel.g, pixel.r};
    store(userId, std::move(*picture));
}

void HeadPictures::store(uint32_t userId, Image picture)
{
    // Cached before the post, because listeners look the picture up there.
    HallDataMgr::getInstance().headPictures[userId] = std::make_shared<Texture>(std::move(picture));
    events().post(qVNd_FaceRequest, userId);
}

void HeadPictures::onDownloaded(uint32_t userId, std::string_view body)
{
    const auto texture = CreatewithImageData(body);
    if (!texture)
        return;
    Image picture = fitToSquare(texture->image(), kEdge);
    // Another account may have logged in meanwhile, and must not get this picture as its own.
    if (auto& hall = HallDataMgr::getInstance(); hall.userId == userId) {
        NetworkMgr::getInstance().sendCustomFaceInfo(picture);
        // A value other than 0 makes `HeaderRequest::createwithFaceID` look in the cache.
        hall.customFaceId = 1;
    }
    store(userId, std::move(picture));
}
