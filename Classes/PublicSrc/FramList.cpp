#include "PublicSrc/FramList.h"

#include "core/Md5.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <utf8cpp/utf8.h>

namespace hall {
namespace {

// The substitution table is x -> 73 x + 91 modulo 256, and 249 is the inverse of 73.
constexpr int kFactor = 73;
constexpr int kInverseFactor = 249;
constexpr int kShift = 91;
constexpr size_t kLongestText = 32;

char AccountEncrypt(char plain)
{
    return static_cast<char>(plain * kFactor + kShift);
}

char AccountDecrypt(char stored)
{
    return static_cast<char>((stored - kShift) * kInverseFactor);
}

std::string fieldText(std::span<const char> field)
{
    const auto text = field.first(kLongestText);
    return {text.begin(), std::ranges::find(text, '\0')};
}

/// Valid UTF-8 without control characters. An account that fills its field may end in a character that the field cut.
bool isText(std::string_view text)
{
    if (text.size() == kLongestText) {
        size_t lead = text.size() - 1;
        while (lead > 0 && (uint8_t(text[lead]) & 0xC0) == 0x80)
            --lead;
        const auto first = uint8_t(text[lead]);
        const size_t size = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (text.size() - lead < size)
            text = text.substr(0, lead);
    }
    const auto control = [](char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); };
    return utf8::is_valid(text.begin(), text.end()) && std::ranges::none_of(engine::toUtf32(text), control);
}

} // namespace

CFramList& CFramList::getInstance()
{
    return engine::service<CFramList>();
}

std::string CFramList::getFilePaht()
{
    return engine::files().writablePath() + "list.data";
}

CFramList::Kind CFramList::kindOf(const Record& record)
{
    if (std::ranges::all_of(record, [](char byte) { return byte == '\0'; }))
        return Kind::Empty;
    const std::string account = fieldText(record);
    const std::string password = fieldText(std::span(record).subspan(kFieldSize));
    return !account.empty() && isText(account) && isMd5Text(password) ? Kind::Account : Kind::Damaged;
}

void CFramList::readAccountList()
{
    // While a save of the accounts still fails, they are newer than the file.
    if (!m_saving.retry())
        return;
    m_records = {};
    const engine::FileBytes file = m_saving.read("and no account is remembered");
    if (file.error == ENOENT)
        return engine::logInfo("无纪录");
    // A folder in the file's place holds no accounts, and goes aside as a damaged file would.
    if (file.error != 0 && file.error != EISDIR)
        return;

    const std::string& content = file.bytes;
    std::array<Record, kStoredRecords> read{};
    for (size_t i = 0; i < std::min(content.size(), kFileSize) / kRecordSize; ++i)
        std::ranges::transform(content.substr(i * kRecordSize, kRecordSize), read[i].begin(), AccountDecrypt);
    const bool sound = content.size() == kFileSize &&
                       std::ranges::none_of(read.begin(), read.begin() + kUsedRecords,
                                            [](const Record& record) { return kindOf(record) == Kind::Damaged; });
    if (sound) {
        m_records = read;
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < kUsedRecords && kindOf(read[i]) != Kind::Empty; ++i) {
        if (kindOf(read[i]) == Kind::Account)
            m_records[kept++] = read[i];
    }
    if (kept == 0)
        return m_saving.moveAside("no account is remembered");
    // Read again while its mended form still cannot be written, it is not said again.
    m_saving.setDamaged(kept == 1 ? std::string("the one whole account is kept")
                                  : engine::format("the %zu whole accounts are kept", kept));
    saveAccountList();
}

void CFramList::saveAccountList()
{
    std::string content;
    for (const Record& record : m_records)
        std::ranges::transform(record, std::back_inserter(content), AccountEncrypt);
    m_saving.save(content);
}

size_t CFramList::AccountListCount() const
{
    size_t count = 0;
    while (count < kUsedRecords && m_records[count].front() != '\0')
        ++count;
    return count;
}

Account CFramList::getAccountListWithIndex(size_t index) const
{
    const std::span<const char> record = m_records.at(index);
    return {fieldText(record), fieldText(record.subspan(kFieldSize))};
}

void CFramList::addAccountListWithString(const std::string& account, const std::string& password)
{
    searchSameAccountList(account.substr(0, kLongestText));
    Record record{};
    account.copy(record.data(), kLongestText);
    password.copy(record.data() + kFieldSize, kLongestText);
    insertAccountList(record);
    saveAccountList();
}

void CFramList::searchSameAccountList(const std::string& account)
{
    for (size_t i = 0; i < kUsedRecords; ++i) {
        if (getAccountListWithIndex(i).account == account)
            return removeAccountListWithIndex(i);
    }
}

void CFramList::removeAccountListWithIndex(size_t index)
{
    std::shift_left(m_records.begin() + index, m_records.begin() + kUsedRecords, 1);
    m_records[kUsedRecords - 1] = {};
}

void CFramList::insertAccountList(const Record& record)
{
    std::shift_right(m_records.begin(), m_records.begin() + kUsedRecords, 1);
    m_records.front() = record;
}

} // namespace hall
