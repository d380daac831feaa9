#pragma once

#include "engine/Director.h"
#include "engine/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screen.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace support {

/// A headless, seeded runtime with the built resources, a writable folder of its own, and an empty scene on stage.
/// Files written to `folder` are found by their relative names.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// The running scene.
    engine::Scene& stage() const { return *engine::director().runningScene(); }
    /// Writes a picture of one colour into `folder` and returns its name.
    std::string writePicture(const std::string& name, engine::Size size, engine::Color color = engine::kWhite) const;

    LogCapture logs;
    TempFolder folder;
    engine::Runtime runtime;
    Screen screen;
};

} // namespace support
