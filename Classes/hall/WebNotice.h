#pragma once

#include "engine/Node.h"

namespace hall {

/// A dialog around one of the operator's web pages; at first the activity page.
class WebNotice : public engine::Layer {
public:
    void LoadUrl(const std::string& address);
    /// Shows the rights-information page instead.
    void showRights();

protected:
    void init() override;
};

/// A dialog around the operator's ranking page.
class RankingPage : public engine::Layer {
protected:
    void init() override;
};

} // namespace hall
