/*
 * Chooses the picture for a player's head sprite and keeps its shown width when the picture
 * changes. Custom pictures come from the hall data manager's cache, with a built-in one standing
 * in when there is none. A sprite made from a web address also listens for the download and swaps
 * the picture in by itself.
 */
#include "core/HeaderRequest.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameEvents.h"
#include "core/HeadPictures.h"
#include "engine/Caches.h"
#include "engine/Text.h"

using namespace engine;

namespace {

/// Empty when the user has no custom picture in the cache.
SpriteFrame cachedPicture(uint32_t userId)
{
    const auto& cache = HallDataMgr::getInstance().headPictures;
    const auto found = cache.find(userId);
    return found != cache.end() && found->second ? SpriteFrame::whole(found->second) : SpriteFrame();
}

} // namespace

std::shared_ptr<HeaderRequest> HeaderRequest::createwithFaceID(uint16_t faceId, uint16_t customFaceId, uint32_t userId,
                                                               uint8_t gender)
{
    if (customFaceId == 0)
        return make<HeaderRequest>(userId, picture(builtInPicture(faceId, gender)));
    const SpriteFrame custom = cachedPicture(userId);
    // A custom picture that is not cached falls back to built-in picture 0, not to `faceId`. This
    // sprite does not listen for a later arrival unless the caller uses `addCusEvent`.
    return make<HeaderRequest>(userId, custom ? custom : picture(builtInPicture(0, gender)));
}

std::shared_ptr<HeaderRequest> HeaderRequest::createwithUrl(const std::string& url, uint32_t userId)
{
    if (const SpriteFrame custom = cachedPicture(userId))
        return make<HeaderRequest>(userId, custom);
    auto head = make<HeaderRequest>(userId, picture(builtInPicture(0, kGenderMan)));
    // Listens before the download starts, so the announcement cannot be missed.
    head->addCusEvent();
    HeadPictures::getInstance().download(url, userId);
    return head;
}

std::shared_ptr<HeaderRequest> HeaderRequest::createOwn()
{
    const auto& hall = HallDataMgr::getInstance();
    const bool outsideLogin = hall.loginType == LoginType::Channel || hall.loginType == LoginType::OtherChannel;
    if (outsideLogin && !hall.headUrl.empty())
        return createwithUrl(hall.headUrl, hall.userId);
    return createwithFaceID(hall.faceId, hall.customFaceId, hall.userId, hall.gender);
}

std::string HeaderRequest::builtInPicture(uint16_t faceId, uint8_t gender)
{
    constexpr int kPicturesPerGender = 10;
    // The remainder keeps the number from 0 to 9: face 23 of a man gives
    // "public_res/im_head_man_3.png". Any gender other than `kGenderWoman` counts as a man.
    return format("public_res/im_head_%s_%d.png", gender == kGenderWoman ? "woman" : "man",
                  faceId % kPicturesPerGender);
}

HeaderRequest::HeaderRequest(uint32_t userId, SpriteFrame picture)
    : Sprite(std::move(picture)), m_userId(userId), m_headSize(size().width)
{
}

void HeaderRequest::setHeadSize(float size)
{
    // Remembered even when the sprite has no width yet, so that `addCusEvent` can apply it to the
    // next picture. A size of 60 on a picture 48 wide gives a scale of 1.25.
    m_headSize = size;
    if (const float width = this->size().width; width > 0)
        setScale(size / width);
}

void HeaderRequest::enableTouch(bool on, std::function<bool(const Touch&)> began,
                                std::function<void(const Touch&)> ended)
{
    if (on)
        setTouchListener({.began = std::move(began), .ended = std::move(ended), .swallows = false});
    else
        removeTouchListener();
}

void HeaderRequest::addCusEvent()
{
    m_faceEvent = events().listen(qVNd_FaceRequest, [this](uint32_t userId) {
        // The event goes to every listening head, so those of other users ignore it.
        if (const SpriteFrame custom = cachedPicture(userId); custom && userId == m_userId) {
            setFrame(custom);
            // The new picture may have another width, so the scale is worked out again.
            setHeadSize(m_headSize);
        }
    });
}
