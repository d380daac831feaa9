#pragma once

#include "engine/Files.h"

#include <array>
#include <string>

namespace hall {

/// A remembered account.
struct Account {
    std::string account;
    /// The MD5 text, which is enough to log on.
    std::string password;
};

/// The last three accounts that logged on with a password, newest first. They are kept in a file that only its owner
/// can read; its byte substitution is no protection.
class CFramList {
public:
    static CFramList& getInstance();
    /// Reads the file, so that adding an account never loses the others.
    CFramList() { readAccountList(); }

    static std::string getFilePaht();
    /// A missing file holds no accounts. A file of another size, or with a record that is neither empty nor an account
    /// text with a stored password text, is damaged: of its records only the good ones before the first empty one are
    /// kept, in their order, and used. They are saved at once in its place once its bytes are kept beside it; until
    /// then, on a full disk, the damaged file stays, and reading it again gives the same accounts. A file that may not
    /// be read is not damaged: no account is remembered, and nothing is saved over it. While a save of the accounts
    /// fails, reading keeps them as they are.
    void readAccountList();
    void saveAccountList();

    /// An empty record hides those behind it.
    size_t AccountListCount() const;
    Account getAccountListWithIndex(size_t index) const;
    /// Moves or adds the account to the front, and saves. Both texts are cut to 32 bytes.
    void addAccountListWithString(const std::string& account, const std::string& password);

private:
    static constexpr size_t kFieldSize = 33;
    static constexpr size_t kRecordSize = 2 * kFieldSize;
    static constexpr size_t kUsedRecords = 3;
    static constexpr size_t kStoredRecords = 5;
    static constexpr size_t kFileSize = kStoredRecords * kRecordSize;
    using Record = std::array<char, kRecordSize>;
    enum class Kind { Empty, Account, Damaged };
    static Kind kindOf(const Record& record);

    void searchSameAccountList(const std::string& account);
    void removeAccountListWithIndex(size_t index);
    void insertAccountList(const Record& record);

    std::array<Record, kStoredRecords> m_records{};
    engine::SavedFile m_saving{getFilePaht(), "remembered accounts file"};
};

} // namespace hall
