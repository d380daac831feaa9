#pragma once

#include "engine/Node.h"

namespace hall {

/// The hall's settings dialog: the two volumes, the mute switch and the change of account. It saves when it closes.
class Setting : public engine::Layer {
protected:
    void init() override;
};

} // namespace hall
