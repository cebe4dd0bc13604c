// The 31 exports of the built library against the stand-in simulator.
#include "simlink/Orvalink.h"

#include "platform/ipc/PosixIpc.h"
#include "simlink/SimIpcClient.h"
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/Simulator.h"
#include "tests/simlink/IpcFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using Standin::Behaviour;
using Standin::Simulator;
using ::testing::ElementsAreArray;
using Clock = std::chrono::steady_clock;

std::vector<std::uint8_t> le(std::uint64_t value, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

std::uint32_t instanceOf(const std::string& mappingName)
{
    return static_cast<std::uint32_t>(std::stoul(mappingName.substr(mappingName.rfind(':') + 1), nullptr, 16));
}

struct ReaderCase {
    const char* name;
    double (*read)();
    std::uint32_t fs98Offset;
    std::uint32_t fs6Offset;
    std::vector<std::uint8_t> answer;
    double expected;
};

const std::vector<ReaderCase>& readerCases()
{
    static const std::vector<ReaderCase> cases{
        // A negative whole part takes its fraction away: -3 - 0.5.
        {"get_curr_lat", get_curr_lat, 0x0560, 0x05A8, le(0xFFFFFFFD80000000ull, 8), -3.5 * 8.998425275576774e-6},
        {"get_curr_lon", get_curr_lon, 0x0568, 0x05B0, le(std::uint64_t{1} << 61, 8), 45.0},
        {"get_alt", get_alt, 0x0570, 0x05B8, le(0x8000000000000000ull, 8), 2147483648.0 * 3.281},
        {"get_curr_hdg", get_curr_hdg, 0x0580, 0x05C8, le(0x40000000, 4), 90.0},
        {"get_TAS", get_TAS, 0x02B8, 0x02B4, le(0x00800000, 4), 0.5 * 131057.0},
        {"get_MagVar", get_MagVar, 0x02A0, 0x02A0, le(0xFFFF, 2), 65535.0 * 360.0 / 65536.0},
        {"get_data", get_data, 0x0F86, 0x0F52, le(1234, 2), 1234.0},
        {"get_wind0Spd", get_wind0Spd, 0x0F72, 0x0F3E, le(25, 2), 25.0},
        {"get_wind1Spd", get_wind1Spd, 0x0F68, 0x0F34, le(26, 2), 26.0},
        {"get_wind2Spd", get_wind2Spd, 0x0F5C, 0x0F28, le(27, 2), 27.0},
        {"get_wind3Spd", get_wind3Spd, 0x0F50, 0x0F1C, le(28, 2), 28.0},
        {"get_wind0Dir", get_wind0Dir, 0x0F74, 0x0F40, le(16384, 2), 90.0},
        {"get_wind1Dir", get_wind1Dir, 0x0F6A, 0x0F36, le(32768, 2), 180.0},
        {"get_wind2Dir", get_wind2Dir, 0x0F5E, 0x0F2A, le(49152, 2), 270.0},
        {"get_wind3Dir", get_wind3Dir, 0x0F52, 0x0F1E, le(1, 2), 360.0 / 65536.0},
        {"get_wind1Floor", get_wind1Floor, 0x0F66, 0x0F32, le(1000, 2), 3281.0},
        {"get_wind2Floor", get_wind2Floor, 0x0F5A, 0x0F26, le(2000, 2), 6562.0},
        {"get_wind3Floor", get_wind3Floor, 0x0F4E, 0x0F1A, le(0xFFFF, 2), 65535.0 * 3.281},
    };
    return cases;
}

struct Write {
    std::uint32_t fs98Offset;
    std::uint32_t fs6Offset;
    std::uint32_t value;
    std::uint32_t size = 2;
};

struct WriterCase {
    const char* name;
    std::function<int()> call;
    std::vector<Write> writes;
};

const std::vector<WriterCase>& writerCases()
{
    static const std::vector<WriterCase> cases{
        {"upd_temps", [] { return upd_temps(0, 59, 3281, 32, 6562, 14, 9843, -40, 1013.25); },
            {{0x0F42, 0x0F0E, 0x0F00}, {0x0F40, 0x0F0C, 0}, {0x0F3E, 0x0F0A, 0}, {0x0F3C, 0x0F08, 1000},
                {0x0F3A, 0x0F06, 0xF600}, {0x0F38, 0x0F04, 2000}, {0x0F36, 0x0F02, 0xD800},
                {0x0F34, 0x0F00, 3000}, {0x0F48, 0x0F14, 16212}, {0x0F44, 0x0F10, 0}}},
        {"upd_visib", [] { return upd_visib(2.58); }, {{0x0F8C, 0x0F58, 258}}},
        {"upd_cloud1", [] { return upd_cloud1(3281, 6562, 4.0, 328, 5, 6, 7.0); },
            {{0x0F26, 0x0EF2, 1000}, {0x0F24, 0x0EF0, 2000}, {0x0F28, 0x0EF4, 32768}, {0x0F2A, 0x0EF6, 99},
                {0x0F80, 0x0F4C, 5}, {0x0F84, 0x0F50, 7}, {0x0F82, 0x0F4E, 6}}},
        {"upd_cloud2", [] { return upd_cloud2(3281, 6562, 8.0, 328, 5, 6, 7.9); },
            {{0x0F1E, 0x0EEA, 1000}, {0x0F1C, 0x0EE8, 2000}, {0x0F20, 0x0EEC, 0xFFFF}, {0x0F22, 0x0EEE, 99},
                {0x0F7A, 0x0F46, 5}, {0x0F7E, 0x0F4A, 7}, {0x0F7C, 0x0F48, 6}}},
        {"upd_Tstorm", [] { return upd_Tstorm(3281, 35000, 3.0, 328, 10, 1, 7.0); },
            {{0x0F2E, 0x0EFA, 1000}, {0x0F2C, 0x0EF8, 10667}, {0x0F30, 0x0EFC, 0xFFFF}, {0x0F32, 0x0EFE, 99},
                {0x0F86, 0x0F52, 10}, {0x0F8A, 0x0F56, 7}, {0x0F88, 0x0F54, 1}}},
        {"upd_Tstorm cleared", [] { return upd_Tstorm(0, 0, 0, 0, 0, 0, 0); },
            {{0x0F2E, 0x0EFA, 0}, {0x0F2C, 0x0EF8, 0}, {0x0F30, 0x0EFC, 0xFFFF}, {0x0F32, 0x0EFE, 0},
                {0x0F86, 0x0F52, 0}, {0x0F8A, 0x0F56, 0}, {0x0F88, 0x0F54, 0}}},
        {"upd_wind0", [] { return upd_wind0(3281, 12, 90.0, 3.0, 1); },
            {{0x0F70, 0x0F3C, 1000}, {0x0F72, 0x0F3E, 12}, {0x0F74, 0x0F40, 16384}, {0x0F76, 0x0F42, 3},
                {0x0F78, 0x0F44, 1}}},
        // The top (second argument) goes before the lower boundary (first).
        {"upd_wind1", [] { return upd_wind1(3281, 6562.0, 20, 180.0, 2.0, 0); },
            {{0x0F64, 0x0F30, 2000}, {0x0F66, 0x0F32, 1000}, {0x0F68, 0x0F34, 20}, {0x0F6A, 0x0F36, 32768},
                {0x0F6C, 0x0F38, 2}, {0x0F6E, 0x0F3A, 0}}},
        {"upd_wind2", [] { return upd_wind2(6562, 9843.0, 30, 360.0, 1.0, 1); },
            {{0x0F58, 0x0F24, 3000}, {0x0F5A, 0x0F26, 2000}, {0x0F5C, 0x0F28, 30}, {0x0F5E, 0x0F2A, 0},
                {0x0F60, 0x0F2C, 1}, {0x0F62, 0x0F2E, 1}}},
        {"upd_wind3", [] { return upd_wind3(9843, 13124.0, 40, -90.0, 0.0, 0); },
            {{0x0F4C, 0x0F18, 4000}, {0x0F4E, 0x0F1A, 3000}, {0x0F50, 0x0F1C, 40}, {0x0F52, 0x0F1E, 49152},
                {0x0F54, 0x0F20, 0}, {0x0F56, 0x0F22, 0}}},
        {"upd_APHead", [] { return upd_APHead(-90.0); }, {{0x07CC, 0x0908, 49152}}},
        {"upd_test", [] { return upd_test(3281); }, {{0x0F34, 0x0F00, 1000}}},
        {"upd_APAlt", [] { return upd_APAlt(3281.0); }, {{0x07D4, 0x0910, 65536000, 4}}},
    };
    return cases;
}

class ExportsTest : public ::testing::TestWithParam<bool> {
protected:
    bool fs6() const { return GetParam(); }

    SimlinkTests::IpcFolder m_folder;
    Simulator m_simulator{{!GetParam(), GetParam()}};
};

TEST_P(ExportsTest, EveryReaderReadsItsVariableOfTheWindowsTableAndDecodesIt)
{
    ASSERT_TRUE(m_simulator.ok());
    for (const auto& c : readerCases()) {
        const std::uint32_t offset = fs6() ? c.fs6Offset : c.fs98Offset;
        m_simulator.clearLog();
        m_simulator.writeMemory(offset, c.answer);
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.name;
        const auto log = m_simulator.log();
        ASSERT_EQ(log.size(), 1u) << c.name;
        EXPECT_EQ(log[0].windowClass, fs6() ? "FS6MAIN" : "FS98MAIN");
        ASSERT_EQ(log[0].records.size(), 1u) << c.name;
        EXPECT_EQ(log[0].records[0].kind, 1u) << c.name;
        EXPECT_EQ(log[0].records[0].offset, offset) << c.name;
        EXPECT_EQ(log[0].records[0].size, c.answer.size()) << c.name;
    }
}

TEST_P(ExportsTest, EveryWriterWritesItsConvertedValuesInOrder)
{
    for (const auto& c : writerCases()) {
        m_simulator.clearLog();
        const int result = c.call();
        EXPECT_EQ(result, std::string(c.name) == "upd_APAlt" ? 65536000 : 0) << c.name;
        const auto log = m_simulator.log();
        ASSERT_EQ(log.size(), 1u) << c.name;
        ASSERT_EQ(log[0].records.size(), c.writes.size()) << c.name;
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            const auto& write = c.writes[i];
            const auto& record = log[0].records[i];
            EXPECT_EQ(record.kind, 2u) << c.name << " write " << i + 1;
            EXPECT_EQ(record.offset, fs6() ? write.fs6Offset : write.fs98Offset) << c.name << " write " << i + 1;
            EXPECT_THAT(record.data, ElementsAreArray(le(write.value, write.size))) << c.name << " write " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindowClasses, ExportsTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& tested) { return tested.param ? "FS6MAIN" : "FS98MAIN"; });

class ExportsWithFs98Test : public ::testing::Test {
protected:
    SimlinkTests::IpcFolder m_folder;
    Simulator m_simulator{{true, false}};
};

TEST(ExportsWithoutSimulator, ReadersGiveOneWritersGiveOneAndNothingIsSent)
{
    SimlinkTests::IpcFolder folder;
    Simulator windowless{{false, false}};
    for (const auto& c : readerCases())
        EXPECT_EQ(c.read(), 1.0) << c.name;
    for (const auto& c : writerCases())
        EXPECT_EQ(c.call(), 1) << c.name;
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
    EXPECT_EQ(log[0].records.at(0).offset, 0x05A8u);
}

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
    m_simulator.script({{Behaviour::ReplyZero}, {Behaviour::ReplyZero}, {Behaviour::ReplyZero}});
    const auto start = Clock::now();
    EXPECT_DOUBLE_EQ(get_TAS(), 0.5 * 131057.0);
    const auto took = Clock::now() - start;
    EXPECT_EQ(m_simulator.log().size(), 4u);
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::milliseconds(3000));
}

TEST_F(ExportsWithFs98Test, TwelveFailedExchangesGive9992)
{
    m_simulator.writeMemory(0x0560, le(std::uint64_t{1} << 32, 8));
    m_simulator.script(std::vector<Standin::Step>(12, {Behaviour::ReplyZero}));
    const auto start = Clock::now();
    EXPECT_EQ(get_curr_lat(), 9992.0);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1100));
    EXPECT_EQ(m_simulator.log().size(), 12u);
    // The thirteenth exchange would have been served.
    EXPECT_DOUBLE_EQ(get_curr_lat(), 8.998425275576774e-6);
}

TEST_F(ExportsWithFs98Test, ReaderWhoseChannelCannotOpenGives9992AndSendsNothing)
{
    get_alt();
    const std::uint32_t next = instanceOf(m_simulator.log().at(0).mappingName) + 1;
    m_simulator.clearLog();
    Platform::Ipc::PosixIpc squatter;
    const auto taken = squatter.createMapping(Simlink::mappingNameFor(static_cast<std::uint32_t>(::getpid()), next), 64);
    ASSERT_NE(taken.mapping, 0u);
    EXPECT_EQ(get_alt(), 9992.0);
    EXPECT_TRUE(m_simulator.log().empty());
    squatter.closeMapping(taken.mapping);
}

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

    const Standin::Route south{-33.9, -151.2, -37.8, -144.9, 480, 35000};
    Standin::placeAircraft(m_simulator, "FS98MAIN", south, 600);
    const auto where = Standin::positionAfter(south, 600);
    EXPECT_NEAR(get_curr_lat(), where.latitude, 1e-4);
    EXPECT_NEAR(get_curr_lon(), where.longitude, 1e-6);
    EXPECT_NEAR(get_curr_hdg(), where.heading, 1e-6);
    EXPECT_LT(where.latitude, -33.9);
}

} // namespace
