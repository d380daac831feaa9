#include "PublicSrc/PhotoBridge.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/HeadPictures.h"
#include "core/ImageData.h"
#include "engine/Log.h"
#include "host/Host.h"

namespace hall {
namespace {

/// What the file cannot be decoded from: it is no picture, a broken one, or larger than the decoders take.
constexpr char kUnreadable[] = "图片无法读取或过大...";

void deliver(const std::string& path, const char* tooSmall)
{
    const auto photo = LoadImageFile(path);
    if (!photo)
        showMessage("", kUnreadable);
    else if (photo->pixels.size() < HeadPictures::kEdge * HeadPictures::kEdge)
        showMessage("", tooSmall);
    else
        HallDataMgr::getInstance().photoCallback(*photo);
}

} // namespace

void PhotoBridge::openPhoto(Callback choiceComplete)
{
    m_callback = HallDataMgr::getInstance().photoCallback.set(std::move(choiceComplete));
    m_pathEvent = engine::events().listen(qvNd_Android_PhotoImage,
                                          [](const std::string& path) { deliver(path, "选择图片太小。。"); });
    host::current().openphoto();
}

void PhotoBridge::UserHeadChange(const std::string& path)
{
    engine::logInfo("头像地址" + path);
    deliver(path, "选择图片太小...");
}

} // namespace hall
