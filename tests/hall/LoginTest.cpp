#include "tests/support/Journey.h"
class LoginTest : public support::Journey {};
TEST_F(LoginTest, Road)
{
    activateAllGames();
    start();
    screen.screenshot("login");
    ASSERT_TRUE(logIn());
    screen.screenshot("plaza");
}
