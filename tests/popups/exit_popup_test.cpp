/*
 * Presses each button of the exit popup in turn and checks that Quit asks the runtime to end and
 * leaves the popup open, while the other two close it and keep the app running.
 */
#include "popups/exit_popup.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace {

struct ExitCase {
    const char* button;
    bool quits;
    bool stays;  // the app stays and the popup goes
};

class ExitPopupTest : public PopupTest {};

TEST_F(ExitPopupTest, QuitLeavesTheAppAndStayClosesThePopup) {
    const ExitCase cases[] = {
        {"Card/Stay", false, true}, {"Card/Close", false, true}, {"Card/Quit", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Quit is the last case, because its request would fail this check for a case after it.
        ASSERT_FALSE(runtime.quitRequested());
        auto exit = OpenShown<ExitPopup>("ExitPopup");
        ASSERT_TRUE(exit);
        Press(*exit, c.button);
        StepSeconds(1);
        EXPECT_EQ(runtime.quitRequested(), c.quits);
        EXPECT_EQ(!exit, c.stays);
        EXPECT_EQ(ScreenController::ActivePopups(runtime).empty(), c.stays);
        if (exit) {
            exit->Close(false);
            StepSeconds(1);
        }
    }
}

}  // namespace
