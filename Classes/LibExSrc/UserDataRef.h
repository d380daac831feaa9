#pragma once

#include <memory>
#include <string>

/// A few values to hang on a node: `node.userData() = UserDataRef{.intValue = 3}`.
struct UserDataRef {
    bool boolValue = false;
    int intValue = 0;
    std::string stringValue;
    /// Any object; it is destroyed as what it was made as, with the last copy of this record.
    std::shared_ptr<void> pointerValue;
};
