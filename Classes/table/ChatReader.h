#pragma once

#include "core/Commands.h"
#include "core/Records.h"

namespace table {

/// Faces are numbered from 1; on the wire they count from 0.
constexpr int kFaceCount = 80;

/// The area that the landlord and bull tables copy a received text into.
constexpr size_t kCardTableChatBytes = 128;
/// That of the other tables.
constexpr size_t kChatBytes = 2 * kChatUnits;

/// A received text or face; nothing for another sub command, a short record or a face that does not exist. A text's
/// count is of bytes, and it is copied into an area of `areaBytes`: it ends after the whole units of the count or of
/// the area, whichever is less, at a zero unit or with the record.
std::optional<tagChatRecord> readChat(FrameSub sub, wire::Reader in, size_t areaBytes = kChatBytes);

/// The name of a face's frame in "game/brow.plist".
std::string faceFrameName(int faceNumber);

} // namespace table
