/*
 * Checks the platform services together with the fakes that stand in for them in tests. The fakes
 * have exact expectations, since their numbers, times and answers are scripted; the system
 * generator and clock can only be held to ranges, to differences or to a second reading of the
 * same source. Two tests change state of the whole process, the TZ variable and the working
 * folder, and undo the change before checking results, so that a failed expectation does not carry
 * it into later tests.
 */
#include "platform/AppExit.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include <set>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdlib>
#include <ctime>
#endif

using namespace Platform;
namespace fs = std::filesystem;

TEST(Random, DrawIsFloorOfScaledR)
{
    // A draw gives low + floor(r * (high - low + 1)). From -2 to 1 there are four values: 0.2499 *
    // 4 = 0.9996 still gives -2, 0.25 * 4 = 1 gives -1, and 0.9999 * 4 = 3.9996 gives 1. From 10
    // to 39, 0.5 * 30 = 15 gives 25.
    ScriptedRandom random({0.0, 0.2499, 0.25, 0.9999, 0.5});
    EXPECT_EQ(random.draw(-2, 1), -2);
    EXPECT_EQ(random.draw(-2, 1), -2);
    EXPECT_EQ(random.draw(-2, 1), -1);
    EXPECT_EQ(random.draw(-2, 1), 1);
    EXPECT_EQ(random.draw(10, 39), 25);
    EXPECT_EQ(random.next(), 0.5); // exhausted: the last value repeats
    // Five draws and one direct next: both take a number from the same script and count alike.
    EXPECT_EQ(random.drawsTaken(), 6u);
    random.reseed(3600.25);
    EXPECT_EQ(random.reseeds(), std::vector<double>{3600.25});
}

TEST(Random, SystemGeneratorStaysInRangeAndReseedChangesTheSequence)
{
    SystemRandom a;
    SystemRandom b;
    std::set<std::int64_t> seen;
    for (int i = 0; i < 10000; ++i) {
        const double r = a.next();
        // Zero is allowed but 1.0 is not: with it, draw(1, 6) would come to 7.
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(a.draw(1, 6));
    }
    // Proves both that no value falls outside 1 to 6 and that each one turns up; in 10000 draws a
    // missing one is practically impossible.
    EXPECT_EQ(seen, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6}));
    SystemRandom c;
    SystemRandom d;
    // The seeds differ only in their fraction, so a reseed that cut them to whole numbers would
    // give two equal sequences.
    c.reseed(100.5);
    d.reseed(100.75);
    EXPECT_NE(c.next(), d.next());
    // Nothing has been drawn from b yet, so this shows that generators without a reseed start with
    // the same number.
    EXPECT_EQ(b.next(), SystemRandom().next());
}

TEST(Clock, FixedClockAndDayOfYear)
{
    FixedClock clock(LocalDateTime{2000, 3, 1, 0, 0, 0, 0.0});
    clock.setTime(13, 30, 15, 0.5);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 13 * 3600 + 30 * 60 + 15.5);
    // 31 + 29 + 1 = 61; the same date in 1999 has one February day less and gives 60.
    EXPECT_EQ(clock.now().dayOfYear(), 61); // 2000 is a leap year
    EXPECT_EQ((LocalDateTime{1999, 3, 1}).dayOfYear(), 60);
    EXPECT_EQ((LocalDateTime{2000, 12, 31}).dayOfYear(), 366);

    // Moved on between the passes of a loop: across midnight into the next month and year.
    FixedClock late(LocalDateTime{1999, 12, 31, 23, 59, 0, 23 * 3600 + 59 * 60.0});
    late.advance(3.0);
    EXPECT_EQ(late.now().second, 3);
    EXPECT_DOUBLE_EQ(late.secondsSinceMidnight(), 23 * 3600 + 59 * 60 + 3.0);
    // 23:59:03 plus 58.5 seconds is 1.5 seconds past midnight: the whole second shows as 1, and
    // the half survives only in secondsSinceMidnight.
    late.advance(58.5);
    EXPECT_EQ((std::array{late.now().year, late.now().month, late.now().day, late.now().hour, late.now().minute,
                          late.now().second}),
              (std::array{2000, 1, 1, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(late.secondsSinceMidnight(), 1.5);
    FixedClock leap(LocalDateTime{2000, 2, 28, 12, 0, 0, 12 * 3600.0});
    leap.advance(86400.0);
    EXPECT_EQ(leap.now().day, 29);
    leap.advance(86400.0);
    EXPECT_EQ(leap.now().month, 3);
    EXPECT_EQ(leap.now().day, 1);

    const LocalDateTime now = SystemClock().now();
    EXPECT_GE(now.secondsSinceMidnight, 0.0);
    EXPECT_LT(now.secondsSinceMidnight, 86401.0);
}

#ifdef _WIN32
// Windows: the local time is Windows' own, as the simulator shows it, whatever time zone
// the C runtime takes from a TZ variable (here one five hours east of Windows' own).
TEST(Clock, SystemClockIsWindowsLocalTime)
{
    TIME_ZONE_INFORMATION zone{};
    const DWORD kind = ::GetTimeZoneInformation(&zone);
    // The bias is in minutes and is what must be added to local time to get UTC, so it is negative
    // east of Greenwich. The daylight or standard part comes on top of it.
    const LONG bias = zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias);
    // Five hours east means 300 less. TZ counts with the same sign but in hours: a bias of -60
    // becomes -360, and the text is "TST-6".
    const LONG otherBias = bias - 300;
    const std::string tz = "TST" + std::to_string(otherBias / 60);
    ASSERT_EQ(_putenv_s("TZ", tz.c_str()), 0);
    // Makes the C runtime take up the changed variable.
    _tzset();
    // Windows is read before and after the clock under test, so a minute that turns over in
    // between still matches one of the two readings.
    SYSTEMTIME before{};
    ::GetLocalTime(&before);
    const LocalDateTime now = SystemClock().now();
    SYSTEMTIME after{};
    ::GetLocalTime(&after);
    // An empty value removes the variable, and the second _tzset makes the runtime drop the zone
    // as well.
    _putenv_s("TZ", "");
    _tzset();
    const auto minuteOfDay = [](int hour, int minute) { return hour * 60 + minute; };
    const int clock = minuteOfDay(now.hour, now.minute);
    EXPECT_TRUE(clock == minuteOfDay(before.wHour, before.wMinute) || clock == minuteOfDay(after.wHour, after.wMinute))
        << now.hour << ":" << now.minute << " against " << before.wHour << ":" << before.wMinute;
    EXPECT_TRUE(now.day == before.wDay || now.day == after.wDay);
    EXPECT_GE(now.secondsSinceMidnight, minuteOfDay(before.wHour, before.wMinute) * 60.0 + before.wSecond);
    // SYSTEMTIME's wSecond has no fraction, so one second is added: 10:00:05.7 is 36005.7, above
    // 36005 but below 36006.
    EXPECT_LT(now.secondsSinceMidnight, minuteOfDay(after.wHour, after.wMinute) * 60.0 + after.wSecond + 1.0);
}
#endif

// The program folder is the folder of the running executable (this test program), never
// the working folder it was started from.
TEST(ProgramFolder, IsTheFolderOfTheExecutable)
{
    TestSupport::TempDir elsewhere;
    const fs::path started = fs::current_path();
    // With another working folder, a result taken from it would lack the executable and fail
    // below.
    fs::current_path(elsewhere.path());
    const ProgramFolder folder = ProgramFolder::ofExecutable();
    fs::current_path(started);
#ifdef _WIN32
    const char* const kExecutable = "platform_tests.exe";
#else
    const char* const kExecutable = "platform_tests";
#endif
    EXPECT_TRUE(fs::is_regular_file(folder.file(kExecutable))) << folder.path();
    EXPECT_TRUE(folder.path().is_absolute()) << folder.path();
    EXPECT_EQ(folder.file("tormel2k.cfg"), folder.path() / "tormel2k.cfg");
}

TEST(Messages, RecordsWhatWasShownAndAnswersFromScript)
{
    RecordingMessages messages;
    messages.answerNext(MessageAnswer::No);
    EXPECT_EQ(messages.show("Really?", "", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::No);
    // Only one answer was scripted; after it, a yes/no question is answered Yes.
    EXPECT_EQ(messages.show("Again?", "T", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::Yes);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].title, "");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages.last().text, "Again?");
}

TEST(AppExit, EndNowThrowsSoNothingMoreRuns)
{
    RecordingAppExit exit;
    int after = 0;
    // The exception leaves the block before the increment, and the call still counts as one quit.
    EXPECT_THROW(
        {
            exit.endNow();
            ++after;
        },
        ProgramEnded);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(exit.quits(), 1);
}
