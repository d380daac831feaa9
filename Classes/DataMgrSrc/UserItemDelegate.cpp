#include "DataMgrSrc/UserItemDelegate.h"

#include "engine/Log.h"

void UserItemDelegate::OnUserChat(FrameSub sub, wire::Reader /*in*/)
{
    engine::logInfo(engine::format("base chat:%d", static_cast<int>(sub)));
}
