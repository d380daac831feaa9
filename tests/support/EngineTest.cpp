#include "tests/support/EngineTest.h"

namespace support {

EngineTest::EngineTest() : runtime({.headless = true, .writablePath = folder.path(), .seed = 1})
{
    engine::director().replaceScene(engine::make<engine::Scene>());
    screen.finishTransition();
}

std::string EngineTest::writePicture(const std::string& name, engine::Size size, engine::Color color) const
{
    const engine::Image picture(static_cast<int>(size.width), static_cast<int>(size.height), color);
    EXPECT_TRUE(picture.savePng(folder.path() / name));
    return name;
}

} // namespace support
