// The table lock of the landlord lobby, asked for by a player who has just left a table.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "hall/GameList.h"
#include "tests/window/WindowJourney.h"

namespace window_test {
namespace {

using LockPromptTest = WindowJourney;

bool isAtTable()
{
    return HallDataMgr::getInstance().inGame && !engine::director().isChangingScene();
}

TEST_F(LockPromptTest, TheLockPromptOpenedAfterATableHasItsPicture)
{
    constexpr int kLandlord = 200;
    start();
    logIn();
    click(hall::GameList::nameOf(kLandlord));
    click("room_0");
    click("fastenter_btn");
    ASSERT_TRUE(runUntil(isAtTable)) << "no seat at a table";
    runFor(1);

    // The table goes, and its scene releases its sheets.
    display().pressKey("Escape");
    ASSERT_TRUE(runUntil([this] { return !isAtTable() && shown("locktable_btn"); })) << "the back key kept the table";
    click("locktable_btn");
    ASSERT_TRUE(runUntil([this] { return shown("password") != nullptr; })) << "no lock prompt";
    const auto* field = dynamic_cast<engine::ui::EditBox*>(shown("password"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->background() && field->background()->frame()) << "the password box has no picture";
    runFor(0.5);
    shoot("lock_after_table");
}

} // namespace
} // namespace window_test
