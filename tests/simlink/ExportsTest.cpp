// The 31 exports of the built library against the stand-in simulator.
#include "simlink/Orvalink.h"

#include "platform/ipc/PosixIpc.h"
#include "simlink/SimIpcClient.h"
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/Simulator.h"
#include "tests/simlink/ExportCases.h"
#include "tests/simlink/IpcFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using Standin::Behaviour;
using Standin::Simulator;
using ::testing::ElementsAreArray;
using Clock = std::chrono::steady_clock;

// Puts the lowest byte first whatever the host's own byte order, so le(0x00800000, 4) gives 00 00
// 80 00. Bytes of the value above the size are dropped. A size over 8 would shift a 64-bit value
// by 64 bits or more, which is undefined.
std::vector<std::uint8_t> le(std::uint64_t value, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// Reads the hexadecimal digits behind the last colon: "FsasmLib:IPC:1A4:B" gives 11. std::stoul
// throws if no digit follows.
std::uint32_t instanceOf(const std::string& mappingName)
{
    return static_cast<std::uint32_t>(std::stoul(mappingName.substr(mappingName.rfind(':') + 1), nullptr, 16));
}

// An export of the built library by its name, as a pilot's program binds it.
template <typename Function>
Function exportNamed(const char* name)
{
    // The lookup is by name at run time and gives null for an unknown name. The cast checks
    // nothing, so Function has to be the export's real signature.
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

// A cast to an integer type cuts off the fraction, so a case's number has to be in the range of
// the parameter it is meant for.
template <typename Parameter>
Parameter argumentAs(double value)
{
    if constexpr (std::is_same_v<Parameter, double>)
        return value;
    else
        return static_cast<Parameter>(value);
}

// Calls the writer with the case's arguments, each taken as its parameter's type.
template <typename... Parameters>
int callWith(int (*writer)(Parameters...) noexcept, const SimlinkCases::Arguments& arguments)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return writer(argumentAs<Parameters>(arguments[I])...);
    }
    (std::index_sequence_for<Parameters...>{});
}

// The writers differ in their signatures, so the name has to be matched to a type at compile time.
// The declarations inside decltype supply just that type; the call itself goes through the
// looked-up address. A case for a new writer needs a branch here, or it ends in the failure below.
int callWriter(const SimlinkCases::WriterCase& c)
{
    const std::string_view name = c.name;
    const auto& a = c.arguments;
    if (name == "upd_temps")
        return callWith(exportNamed<decltype(&upd_temps)>(c.name), a);
    if (name == "upd_visib")
        return callWith(exportNamed<decltype(&upd_visib)>(c.name), a);
    if (name == "upd_cloud1")
        return callWith(exportNamed<decltype(&upd_cloud1)>(c.name), a);
    if (name == "upd_cloud2")
        return callWith(exportNamed<decltype(&upd_cloud2)>(c.name), a);
    if (name == "upd_Tstorm")
        return callWith(exportNamed<decltype(&upd_Tstorm)>(c.name), a);
    if (name == "upd_wind0")
        return callWith(exportNamed<decltype(&upd_wind0)>(c.name), a);
    if (name == "upd_wind1")
        return callWith(exportNamed<decltype(&upd_wind1)>(c.name), a);
    if (name == "upd_wind2")
        return callWith(exportNamed<decltype(&upd_wind2)>(c.name), a);
    if (name == "upd_wind3")
        return callWith(exportNamed<decltype(&upd_wind3)>(c.name), a);
    if (name == "upd_APHead")
        return callWith(exportNamed<decltype(&upd_APHead)>(c.name), a);
    if (name == "upd_test")
        return callWith(exportNamed<decltype(&upd_test)>(c.name), a);
    if (name == "upd_APAlt")
        return callWith(exportNamed<decltype(&upd_APAlt)>(c.name), a);
    ADD_FAILURE() << "no writer " << name;
    return -1;
}

// One signature serves for each reader in the table, so a reader that took an argument could not
// be listed there. A missing export is reported under its name and gives -1 instead of a call
// through null.
double callReader(const SimlinkCases::ReaderCase& c)
{
    const auto reader = exportNamed<decltype(&get_TAS)>(c.name);
    if (reader == nullptr) {
        ADD_FAILURE() << "no export " << c.name;
        return -1.0;
    }
    return reader();
}

// The name alone would be ambiguous, since upd_Tstorm has two cases. Counting starts at one: index
// 4 gives "writer case 5 (upd_Tstorm)".
std::string writerCalled(std::size_t index)
{
    return "writer case " + std::to_string(index + 1) + " (" + SimlinkCases::kWriterCases[index].name + ")";
}

// The parameter chooses which single window exists: true for FS6MAIN, false for FS98MAIN. The same
// cases thus run once against each offset table.
class ExportsTest : public ::testing::TestWithParam<bool> {
protected:
    bool fs6() const { return GetParam(); }

    // Has to stay ahead of the simulator: the folder is then set before the simulator starts and
    // is still there while it is destroyed.
    SimlinkTests::IpcFolder m_folder;
    Simulator m_simulator{{!GetParam(), GetParam()}};
};

TEST_P(ExportsTest, EveryReaderReadsItsVariableOfTheWindowsTableAndDecodesIt)
{
    ASSERT_TRUE(m_simulator.ok());
    for (const auto& c : SimlinkCases::kReaderCases) {
        const std::uint32_t offset = fs6() ? c.fs6Offset : c.fs98Offset;
        // With the log emptied for each case, the count of one below also proves that the reader
        // got its answer at the first try.
        m_simulator.clearLog();
        m_simulator.writeMemory(offset, le(c.answer, c.answerSize));
        EXPECT_DOUBLE_EQ(callReader(c), c.expected) << c.name;
        const auto log = m_simulator.log();
        ASSERT_EQ(log.size(), 1u) << c.name;
        EXPECT_EQ(log[0].windowClass, fs6() ? "FS6MAIN" : "FS98MAIN");
        ASSERT_EQ(log[0].records.size(), 1u) << c.name;
        // Kind 1 is a read record.
        EXPECT_EQ(log[0].records[0].kind, 1u) << c.name;
        EXPECT_EQ(log[0].records[0].offset, offset) << c.name;
        EXPECT_EQ(log[0].records[0].size, c.answerSize) << c.name;
    }
}

TEST_P(ExportsTest, EveryWriterWritesItsConvertedValuesInOrder)
{
    for (std::size_t n = 0; n < std::size(SimlinkCases::kWriterCases); ++n) {
        const auto& c = SimlinkCases::kWriterCases[n];
        const auto what = writerCalled(n);
        m_simulator.clearLog();
        EXPECT_EQ(callWriter(c), c.result) << what;
        const auto log = m_simulator.log();
        // However many variables a writer sets, they travel as records of one exchange; upd_temps
        // sends ten.
        ASSERT_EQ(log.size(), 1u) << what;
        const auto writes = c.writes.all();
        ASSERT_EQ(log[0].records.size(), writes.size()) << what;
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const auto& write = writes[i];
            const auto& record = log[0].records[i];
            // Kind 2 is a write record, which carries its data along.
            EXPECT_EQ(record.kind, 2u) << what << " write " << i + 1;
            EXPECT_EQ(record.offset, fs6() ? write.fs6Offset : write.fs98Offset) << what << " write " << i + 1;
            // Comparing the whole byte list checks the width too: a value sent in four bytes
            // instead of two would fail even if the number were right.
            EXPECT_THAT(record.data, ElementsAreArray(le(write.value, write.size))) << what << " write " << i + 1;
        }
    }
}

// Without the name function the two runs would be told apart by an index only.
INSTANTIATE_TEST_SUITE_P(BothWindowClasses, ExportsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& tested) {
                             return tested.param ? "FS6MAIN" : "FS98MAIN";
                         });

// For behaviour that does not depend on the offset table, so one window is enough. The folder
// comes first here for the same reason as above.
class ExportsWithFs98Test : public ::testing::Test {
protected:
    SimlinkTests::IpcFolder m_folder;
    Simulator m_simulator{{true, false}};
};

// With no window to be found, both kinds of call return 1. That differs from the 9992 of a reader
// whose exchanges fail and from the 0 a writer normally gives. sleep_secs needs no simulator and
// still returns 0.
TEST(ExportsWithoutSimulator, ReadersGiveOneWritersGiveOneAndNothingIsSent)
{
    SimlinkTests::IpcFolder folder;
    Simulator windowless{{false, false}};
    for (const auto& c : SimlinkCases::kReaderCases)
        EXPECT_EQ(callReader(c), 1.0) << c.name;
    for (std::size_t n = 0; n < std::size(SimlinkCases::kWriterCases); ++n)
        EXPECT_EQ(callWriter(SimlinkCases::kWriterCases[n]), 1) << writerCalled(n);
    EXPECT_EQ(sleep_secs(0), 0);
    EXPECT_TRUE(windowless.log().empty());
}

TEST(ExportsWithBothWindows, FS6MainIsPreferred)
{
    SimlinkTests::IpcFolder folder;
    Simulator both{{true, true}};
    ASSERT_TRUE(both.ok());
    get_curr_lat();
    const auto log = both.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].windowClass, "FS6MAIN");
    // The offset has to follow the chosen window: FS98MAIN's table has this variable at 0x0560.
    EXPECT_EQ(log[0].records.at(0).offset, 0x05A8u);
}

// The counter is shared by the whole process and tests before this one may have moved it, so the
// numbers are compared with the first call's and not with fixed ones. Readers and writers draw
// from the same counter.
TEST_F(ExportsWithFs98Test, EveryCallMakesAChannelWithTheNextNumber)
{
    get_TAS();
    upd_visib(1.0);
    get_TAS();
    const auto log = m_simulator.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(instanceOf(log[1].mappingName), instanceOf(log[0].mappingName) + 1);
    EXPECT_EQ(instanceOf(log[2].mappingName), instanceOf(log[0].mappingName) + 2);
    EXPECT_EQ(log[0].mappingName.rfind("FsasmLib:IPC:", 0), 0u);
}

TEST_F(ExportsWithFs98Test, ReaderTriesAgainAfterPausesAndTakesTheFourthAnswer)
{
    m_simulator.writeMemory(0x02B8, le(0x00800000, 4));
    // Three scripted refusals; once the script is used up, the simulator answers normally again.
    m_simulator.script({{Behaviour::ReplyZero}, {Behaviour::ReplyZero}, {Behaviour::ReplyZero}});
    const auto start = Clock::now();
    EXPECT_DOUBLE_EQ(get_TAS(), 0.5 * 131057.0);
    const auto took = Clock::now() - start;
    EXPECT_EQ(m_simulator.log().size(), 4u);
    // Three failed tries mean three pauses, which together take at least 300 ms.
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
}

TEST_F(ExportsWithFs98Test, TwelveFailedExchangesGive9992)
{
    // The upper 32 bits are the whole part, so this is exactly 1 and a served read would give the
    // bare factor, far from 9992.
    m_simulator.writeMemory(0x0560, le(std::uint64_t{1} << 32, 8));
    m_simulator.script(std::vector<Standin::Step>(12, {Behaviour::ReplyZero}));
    const auto start = Clock::now();
    EXPECT_EQ(get_curr_lat(), 9992.0);
    // Twelve tries have eleven pauses between them, hence 1100 ms and not 1200.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1100));
    EXPECT_EQ(m_simulator.log().size(), 12u);
    // The thirteenth exchange would have been served.
    EXPECT_DOUBLE_EQ(get_curr_lat(), 8.998425275576774e-6);
}

// The first call is made to learn the current number. The name the next call will use is then
// occupied by a mapping of the test's own, so that call cannot open its channel and has nothing to
// send through.
TEST_F(ExportsWithFs98Test, ReaderWhoseChannelCannotOpenGives9992AndSendsNothing)
{
    get_alt();
    const std::uint32_t next = instanceOf(m_simulator.log().at(0).mappingName) + 1;
    m_simulator.clearLog();
    Platform::Ipc::PosixIpc squatter;
    const auto taken = squatter.createMapping(Simlink::mappingNameFor(static_cast<std::uint32_t>(::getpid()), next),
                                              64);
    ASSERT_NE(taken.mapping, 0u);
    EXPECT_EQ(get_alt(), 9992.0);
    EXPECT_TRUE(m_simulator.log().empty());
    squatter.closeMapping(taken.mapping);
}

// A writer does not pass a failed exchange on to its caller, and it does not try again. The timing
// shows the latter: a retry by upd_visib would use up a later step of the script, and the
// unanswered one would no longer fall to upd_wind0, which has to wait for about two seconds.
TEST_F(ExportsWithFs98Test, WriterReturnsZeroAlsoWhenRefusedOrUnanswered)
{
    m_simulator.script({{Behaviour::ReplyZero}, {Behaviour::ReplyZero}, {Behaviour::NoReply}});
    EXPECT_EQ(upd_visib(10.0), 0);
    EXPECT_EQ(upd_APAlt(3281.0), 65536000);
    const auto start = Clock::now();
    EXPECT_EQ(upd_wind0(0, 0, 0, 0, 0), 0);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(1900));
    EXPECT_LT(took, std::chrono::milliseconds(4000));
    EXPECT_EQ(m_simulator.u16At(0x0F8C), 0) << "a refused request changes nothing";
}

// The numbers are chosen to survive the conversions: 3281 is stored as 1000 and read back as 1000
// * 3.281, and 90 degrees is stored as 16384. get_data reads the variable that upd_Tstorm sets
// from its fifth argument.
TEST_F(ExportsWithFs98Test, ReadersReadBackWhatTheWritersSet)
{
    upd_wind1(3281, 6562.0, 20, 90.0, 2.0, 1);
    upd_Tstorm(0, 35000, 0, 0, 10, 1, 0);
    EXPECT_EQ(get_wind1Spd(), 20.0);
    EXPECT_EQ(get_wind1Dir(), 90.0);
    EXPECT_EQ(get_wind1Floor(), 3281.0);
    EXPECT_EQ(get_data(), 10.0);
}

TEST_F(ExportsWithFs98Test, SleepMakesNoExchange)
{
    const auto start = Clock::now();
    EXPECT_EQ(sleep_secs(0), 0);
    EXPECT_EQ(sleep_secs(-5), 0) << "a negative time does not sleep";
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(m_simulator.log().empty());
}

TEST_F(ExportsWithFs98Test, DemoAircraftIsReadWhereItFlies)
{
    const Standin::Route route{47.26, 11.34, 48.35, 11.78, 250, 10000};
    Standin::placeAircraft(m_simulator, "FS98MAIN", route, 0);
    EXPECT_NEAR(get_curr_lat(), 47.26, 1e-4);
    EXPECT_NEAR(get_curr_lon(), 11.34, 1e-6);
    EXPECT_NEAR(get_TAS(), 250.0, 0.01);
    EXPECT_NEAR(get_alt(), 10000.0, 0.01);

    // Negative coordinates on both axes check the sign handling of the position readers.
    const Standin::Route south{-33.9, -151.2, -37.8, -144.9, 480, 35000};
    Standin::placeAircraft(m_simulator, "FS98MAIN", south, 600);
    const auto where = Standin::positionAfter(south, 600);
    EXPECT_NEAR(get_curr_lat(), where.latitude, 1e-4);
    EXPECT_NEAR(get_curr_lon(), where.longitude, 1e-6);
    EXPECT_NEAR(get_curr_hdg(), where.heading, 1e-6);
    // Guards the comparison above: an aircraft still at its starting latitude would fail here.
    EXPECT_LT(where.latitude, -33.9);
}

} // namespace
