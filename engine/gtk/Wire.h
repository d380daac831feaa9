#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// What the game and the desktop's toolkit process say to each other: one message a datagram of a local socket, its
/// kind first and then its fields, each number in the machine's own order (both ends are one build on one machine) and
/// each text behind its length. A message that does not read as its kind says is dropped, never trusted in part.
namespace engine::shell::wire {

/// What the game asks of the toolkit's process.
enum class Ask : uint8_t {
    /// page id, the game window's identifier
    OpenPage = 1,
    /// page id, address
    Load,
    /// page id, x, y, width, height in the window's pixels, zoom
    Show,
    /// page id
    Hide,
    /// page id
    ClosePage,
    /// the game window's identifier, title, filter name, the filter's kinds and patterns (each a list: count, texts)
    ChooseFile,
};

/// What the toolkit's process tells the game.
enum class Tell : uint8_t {
    /// The toolkit has started on the display; nothing follows.
    Ready = 1,
    /// a line for the game's log
    Log,
    /// page id: the back key was pressed on that page
    Back,
    /// whether a file was chosen (0 or 1), and its path
    Chosen,
};

/// The largest message either side sends or reads.
constexpr size_t kMostBytes = 64 * 1024;

class Message {
public:
    template <typename Kind>
    explicit Message(Kind kind)
    {
        m_bytes.push_back(static_cast<char>(kind));
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number> Message& operator<<(Number value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Message& operator<<(std::string_view text)
    {
        *this << static_cast<uint32_t>(text.size());
        m_bytes.append(text);
        return *this;
    }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads one message, which must outlive it. Once a field runs past its end, every further field reads as zero or
/// empty and `ok` is false.
class Reading {
public:
    explicit Reading(std::string&&) = delete;
    explicit Reading(std::string_view bytes) : m_rest(bytes)
    {
        if (m_rest.empty())
            m_ok = false;
        else
            m_kind = static_cast<uint8_t>(m_rest.front()), m_rest.remove_prefix(1);
    }

    uint8_t kind() const { return m_kind; }

    template <typename Number>
    requires std::is_arithmetic_v<Number> Number number()
    {
        Number value{};
        if (m_rest.size() < sizeof value) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_rest.data(), sizeof value);
        m_rest.remove_prefix(sizeof value);
        return value;
    }
    std::string text()
    {
        const uint32_t size = number<uint32_t>();
        if (m_rest.size() < size) {
            m_ok = false;
            return {};
        }
        std::string value(m_rest.substr(0, size));
        m_rest.remove_prefix(size);
        return value;
    }

    /// Whether every field so far was there.
    bool ok() const { return m_ok; }
    /// Whether every field so far was there and nothing is left over.
    bool done() const { return m_ok && m_rest.empty(); }

private:
    std::string_view m_rest;
    uint8_t m_kind = 0;
    bool m_ok = true;
};

} // namespace engine::shell::wire
