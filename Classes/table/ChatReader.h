#pragma once

#include "core/Commands.h"
#include "core/Records.h"

namespace table {

/// Faces are numbered from 1; on the wire they count from 0.
constexpr int kFaceCount = 80;

/// A received text or face; nothing for another sub command, a short record or a face that does not exist. A text
/// ends after its count of UTF-16 units, at a zero unit or with the record.
std::optional<tagChatRecord> readChat(FrameSub sub, wire::Reader in);

/// The name of a face's frame in "game/brow.plist".
std::string faceFrameName(int faceNumber);

} // namespace table
