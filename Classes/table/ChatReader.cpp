/*
 * Turns a chat record from the wire into the `tagChatRecord` that scene and chat panel share, and
 * names the picture of a face.
 */
#include "table/ChatReader.h"

#include "engine/Text.h"

namespace table {

std::optional<tagChatRecord> readChat(FrameSub sub, wire::Reader in, size_t areaBytes)
{
    if (sub == FrameSub::TextChat) {
        constexpr size_t kTextOffset = 14;
        in.requireAtLeast(kTextOffset);
        // Half a unit would be half a character.
        const size_t units = std::min<size_t>(in.u16(0), areaBytes) / sizeof(char16_t);
        // With an area of 128 bytes, a count of 200 is cut to 64 units, and a count of 7 gives 3.
        return in.accept(tagChatRecord{.userId = in.u32(6), .text = in.tailText(kTextOffset, units)});
    }
    if (sub == FrameSub::BrowChat) {
        // Index 0 becomes face 1, and 79 becomes face 80.
        const auto index = static_cast<uint32_t>(in.index<uint16_t>(0, kFaceCount));
        return in.accept(
            tagChatRecord{.userId = in.u32(2), .kind = tagChatRecord::Kind::Face, .faceNumber = index + 1});
    }
    return std::nullopt;
}

std::string faceFrameName(int faceNumber)
{
    return engine::format("e%02d.png", faceNumber);
}

} // namespace table
