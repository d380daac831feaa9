#include "hall/TaskRecords.h"

namespace hall {
namespace {

constexpr size_t kCountSize = 2;
constexpr size_t kLengthSize = 2;

_tagTaskParameter readTask(wire::ByteView entry)
{
    wire::Bytes whole(entry.begin(), entry.end());
    whole.resize(_tagTaskParameter::kSize);
    wire::Reader in(whole);
    return {in.u16(0),  in.u16(2),  in.u16(4),  in.u16(7),       in.u32(9),        in.i64(13),
            in.i64(21), in.i64(29), in.i64(37), in.text(45, 64), in.text(173, 320)};
}

} // namespace

std::optional<std::vector<_tagTaskParameter>> _tagTaskParameter::decodeList(wire::Reader in)
{
    // The servers fill only the count's low byte.
    const auto count = static_cast<uint8_t>(in.u16(0));
    std::vector<_tagTaskParameter> tasks;
    size_t at = kCountSize;
    for (int i = 0; i < count && at + kLengthSize <= in.size(); ++i) {
        const size_t length = std::min<size_t>(in.u16(at), in.size() - at - kLengthSize);
        if (length > 0)
            tasks.push_back(readTask(in.bytes(at + kLengthSize, length)));
        at += kLengthSize + length;
    }
    return in.accept(std::move(tasks));
}

std::optional<std::vector<_tagTaskStatus>> _tagTaskStatus::decodeList(wire::Reader in)
{
    if (!in.requireAtLeast(kCountSize))
        return std::nullopt;
    const size_t count = std::min<size_t>(in.u16(0), (in.size() - kCountSize) / kSize);
    return in.list(kCountSize, count, kSize, [&](size_t at) {
        return _tagTaskStatus{in.u16(at), in.u16(at + 2), in.get<State>(at + 4)};
    });
}

std::optional<TaskOutcome> TaskOutcome::decode(wire::Reader in)
{
    return in.accept(TaskOutcome{in.flag(0), in.i64(3), in.i64(11), in.tailText(19)});
}

} // namespace hall
