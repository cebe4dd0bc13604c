/*
 * Checks both outcomes of runWithLinkLibrary: a LinkUnavailable thrown by the step becomes one
 * message, a restored and saved airport setting, one quit and a false result, while a step that
 * completes gives true and leaves all of these alone.
 */
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "livelink/LinkApi.h"
#include "live/LiveRunGuard.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

using namespace Live;
using namespace LiveLink;

TEST(LiveRunGuard, MissingLibraryIsSaidAndTheRunEndsAsExitDoes)
{
    TestSupport::TestServices t;
    State::ProgramState state;
    state.runState.savedAirportSource = "b";
    // Differs from the kept "b", so the restore shows: the setting must go from "a" to "b".
    state.settings.airportSourceSetting = "a";
    int stepsAfter = 0;
    const bool ran = runWithLinkLibrary(state, t, [&] {
        throw LinkUnavailable("TORMEL cannot load the link library /opt/tormel/libORVALINK.so.");
        ++stepsAfter;
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(stepsAfter, 0);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_NE(t.messages.last().text.find("libORVALINK.so"), std::string::npos);
    EXPECT_EQ(t.messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(t.messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(t.appExit.quits(), 1);
    EXPECT_EQ(state.settings.airportSourceSetting, "b");

    // Read into a fresh Settings, because the check in memory would pass even if nothing had been
    // saved.
    State::Settings saved;
    State::readSettingsFile(saved, t.programFolder.file("tormel2k.cfg"));
    EXPECT_EQ(saved.airportSourceSetting, "b");
}

TEST(LiveRunGuard, AStepThatRunsChangesNothing)
{
    TestSupport::TestServices t;
    State::ProgramState state;
    state.settings.airportSourceSetting = "a";
    EXPECT_TRUE(runWithLinkLibrary(state, t, [] {}));
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(t.appExit.quits(), 0);
    EXPECT_EQ(state.settings.airportSourceSetting, "a");
    // A settings file here would mean that the successful path had saved too.
    EXPECT_FALSE(std::filesystem::exists(t.programFolder.file("tormel2k.cfg")));
}
