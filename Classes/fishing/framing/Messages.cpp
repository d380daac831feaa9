/*
 * Writes and reads the strings of message bodies and fills the batch in which a connection's
 * events are handed over.
 */
#include "fishing/framing/Messages.h"

namespace lkpy_game {

void CMessageOut::writeString(std::string_view text, std::optional<size_t> length)
{
    if (!length) {
        length = std::min<size_t>(text.size(), UINT16_MAX);
        write(static_cast<uint16_t>(*length));
    }
    // Fixed before the insertion, so that resize cuts or pads: abc at length 5 gains two zeros, at
    // length 2 it becomes ab.
    const size_t end = m_bytes.size() + *length;
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.resize(end);
}

std::string CMessageIn::readString(std::optional<size_t> length)
{
    constexpr size_t kLongestText = 4999;
    wire::Reader in(m_body);
    if (!length) {
        const int16_t announced = read16();
        length = in.require(announced >= 0) ? announced : 0;
    }
    const std::string text = in.narrowText(m_position, *length);
    // A failed read moves the position past the end, so that the reads after it fail too.
    m_position = in.ok() ? m_position + *length : m_body.size() + 1;
    return text.substr(0, kLongestText);
}

bool NetMessage::AddMessage(MessageStru entry)
{
    if (isFull())
        return false;
    m_entries.push_back(std::move(entry));
    return true;
}

} // namespace lkpy_game
