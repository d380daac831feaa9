#include "PublicSrc/PhotoBridge.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/HeadPictures.h"
#include "engine/Log.h"
#include "host/Host.h"

namespace hall {
namespace {

void deliver(const std::string& path, const char* refusal)
{
    const auto photo = engine::Image::load(path);
    if (photo && photo->pixels.size() >= HeadPictures::kEdge * HeadPictures::kEdge)
        HallDataMgr::getInstance().photoCallback(*photo);
    else
        showMessage("", refusal);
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
