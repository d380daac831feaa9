#pragma once

#include "engine/Node.h"

namespace hall {

class PersonalData;

/// The personal page's form for changing the login password or the bank password.
class PasswordPanel : public engine::Node {
public:
    enum class Kind { Login, Bank };

    PasswordPanel(Kind kind, PersonalData& requests) : m_kind(kind), m_requests(requests) {}

    void clear();

protected:
    void init() override;

private:
    void submit();
    /// What is wrong with the input; empty when it can be sent.
    std::string complaint(const std::string& current, const std::string& wanted, const std::string& repeated) const;

    Kind m_kind;
    PersonalData& m_requests;
};

} // namespace hall
