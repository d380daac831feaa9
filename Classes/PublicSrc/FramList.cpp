#include "PublicSrc/FramList.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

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

} // namespace

CFramList& CFramList::getInstance()
{
    return engine::service<CFramList>();
}

std::string CFramList::getFilePaht()
{
    return engine::files().writablePath() + "list.data";
}

void CFramList::readAccountList()
{
    m_records = {};
    const auto content = engine::files().read(getFilePaht());
    if (!content || content->size() < kStoredRecords * kRecordSize)
        return engine::logInfo("无纪录");
    for (size_t i = 0; i < kStoredRecords; ++i)
        std::ranges::transform(content->substr(i * kRecordSize, kRecordSize), m_records[i].begin(), AccountDecrypt);
}

void CFramList::saveAccountList() const
{
    std::string content;
    for (const Record& record : m_records)
        std::ranges::transform(record, std::back_inserter(content), AccountEncrypt);
    engine::writeFileAtomically(getFilePaht(), content);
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
