#pragma once

#include "engine/Sprite.h"

namespace hall {

/// Covers the login or registration screen while the login server answers. Its bar runs to 70 % by itself and to the
/// end when its owner says so. It never removes itself.
class Loading : public engine::Layer {
public:
    void setFinishCallFunc(std::function<void()> callback) { m_finished = std::move(callback); }
    void runFinish();

protected:
    void init() override;

private:
    void loadingFinish();

    engine::ProgressTimer* m_bar = nullptr;
    std::function<void()> m_finished;
};

} // namespace hall
