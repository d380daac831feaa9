#include "hall/shop/ShopList.h"

#include "LibExSrc/ClipText.h"
#include "PublicSrc/WebServices.h"
#include "core/ImageData.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "hall/shop/Products.h"

namespace hall {

using namespace engine;

namespace {

constexpr Size kNameBox{200, 30};
constexpr float kNameY = 175;
constexpr int kFontSize = 24;
constexpr Vec2 kIngotPosition{60, 30};
constexpr Vec2 kPricePosition{90, 30};
constexpr Size kPictureSize{181, 110};
constexpr Vec2 kPictureOffset{0, 3};

} // namespace

ShopList::ShopList() : Button("shop_res/shop_award.png") {}

std::string ShopList::cacheFile(int awardId)
{
    return files().writablePath() + format("texture_%d.txt", awardId);
}

void ShopList::setData(const ListData& award)
{
    store().setInt(format("list_id%d", award.awardId), award.awardId);
    removeAllChildren();
    auto& name = addAt<ClipText>({.position = {size().width / 2, kNameY}}, kNameBox, award.awardName, kFontSize);
    name.setAnchorPoint(kAnchorCenter);
    name.setTextColor(kYellow);
    addAt<Sprite>({.position = kIngotPosition}, "shop_res/shop_ingot.png");
    addAt<Label>({.position = kPricePosition}, std::to_string(wholeAmount(award.price)), kFontSize)
        .setAnchor(kAnchorLeft);

    const std::string file = cacheFile(award.awardId);
    if (const auto cached = files().read(file); (cached && showPicture(*cached)) || !isWebAddress(award.smallImage))
        return;
    m_download = http().get(award.smallImage, [this, file](const HttpResponse& reply) {
        if (reply.ok() && showPicture(reply.body))
            logInfo(file + (writeFileAtomically(file, reply.body) ? " Write success" : " Write failure"));
    });
}

bool ShopList::showPicture(std::string_view bytes)
{
    const auto texture = CreatewithImageData(bytes);
    if (texture) {
        addAt<Sprite>({.position = size().center() + kPictureOffset, .name = "cell_image"}, SpriteFrame::whole(texture))
            .setSize(kPictureSize);
    }
    return texture != nullptr;
}

} // namespace hall
