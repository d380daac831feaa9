#pragma once

#include "engine/Node.h"

namespace hall {

/// Offers a photo or one of the built-in head pictures. It removes itself with the choice.
class HeadChooser : public engine::Node {
public:
    static constexpr int kTag = 30;

    std::function<void()> onPhoto;
    std::function<void(uint16_t index)> onBuiltIn;

protected:
    void init() override;

private:
    void showList(bool shown);
};

} // namespace hall
