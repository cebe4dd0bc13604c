/*
 * Follows a SimIpcClient through its life: open on a window, queue reads and writes into the
 * shared block, process to send them and copy the answers out, then close. The simulator runs in
 * the same process, so its log and memory show what arrived, and its script makes it refuse, stay
 * silent, answer late or alter the block. Much depends on how process fails, because that decides
 * whether destinations are overwritten and where the cursor is left. A queued read takes 16 bytes
 * plus its answer room, a write 12 plus its data, and a four-byte zero mark ends the request.
 */
#include "simlink/SimIpcClient.h"

#include "platform/ipc/PosixIpc.h"
#include "standin/simulator/Simulator.h"
#include "tests/simlink/IpcFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <unistd.h>

namespace {

using Platform::Ipc::PosixIpc;
using Simlink::SimIpcClient;
using ::testing::ElementsAreArray;

// The members depend on their order: the folder is set before the simulator starts, and the window
// can be found only once the simulator has made it.
class SimIpcClientTest : public ::testing::Test {
protected:
    std::string atomText(const SimIpcClient& client)
    {
        return Standin::Posix::globalAtomText(client.nameAtom()).value_or("<none>");
    }
    // Client and test share one process, so the test can work out the name a client will use from
    // the instance number alone.
    std::string nameOf(std::uint32_t instance)
    {
        return Simlink::mappingNameFor(static_cast<std::uint32_t>(::getpid()), instance);
    }

    SimlinkTests::IpcFolder m_folder;
    Standin::Simulator m_simulator{{true, false}};
    PosixIpc m_ipc;
    Platform::Ipc::WindowHandle m_window = m_ipc.findTopLevelWindow("FS98MAIN");
};

// The digits are not padded: 11 becomes B, and zero is still written as one digit.
TEST(SimIpcClientName, ProcessAndInstanceInUpperCaseHex)
{
    EXPECT_EQ(Simlink::mappingNameFor(0x1A4, 11), "FsasmLib:IPC:1A4:B");
    EXPECT_EQ(Simlink::mappingNameFor(0, 0), "FsasmLib:IPC:0:0");
}

TEST_F(SimIpcClientTest, ConstructedClosedAndOpensWithTheNextNumber)
{
    ASSERT_TRUE(m_simulator.ok());
    ASSERT_NE(m_window, 0u);
    SimIpcClient first(m_ipc);
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(first.timeoutMs(), 2000u);
    // On a closed client these calls return 0 and do nothing that needs a channel.
    EXPECT_EQ(first.beginRequest(), 0);
    EXPECT_EQ(first.process(), 0);

    // Has to be read right before the open: the counter belongs to the whole process, and earlier
    // tests may have moved it.
    const std::uint32_t n = Simlink::nextClientNumber;
    ASSERT_EQ(first.open(m_window, 65536, 1500), 1);
    EXPECT_EQ(first.instanceNumber(), n);
    EXPECT_EQ(first.timeoutMs(), 1500u);
    EXPECT_EQ(first.cursor(), first.view());
    EXPECT_EQ(atomText(first), nameOf(n));

    // Open on an open client: nothing changes.
    const auto atom = first.nameAtom();
    const auto mapping = first.mapping();
    // The different time-out of 100 is there to show that a refused open does not take over its
    // arguments. It uses up no number either.
    EXPECT_EQ(first.open(m_window, 65536, 100), 0);
    EXPECT_EQ(first.nameAtom(), atom);
    EXPECT_EQ(first.mapping(), mapping);
    EXPECT_EQ(first.timeoutMs(), 1500u);
    EXPECT_EQ(Simlink::nextClientNumber, n + 1);

    SimIpcClient second(m_ipc);
    ASSERT_EQ(second.open(m_window, 65536, 2000), 1);
    EXPECT_EQ(atomText(second), nameOf(n + 1));
}

TEST_F(SimIpcClientTest, CloseReleasesAtomAndMappingAndIsHarmlessTwice)
{
    SimIpcClient never(m_ipc);
    never.close();
    never.close();
    EXPECT_FALSE(never.isOpen());

    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    const auto atom = client.nameAtom();
    const std::string name = atomText(client);
    client.close();
    // Both names are gone for the server too, not merely forgotten by the client.
    EXPECT_FALSE(Standin::Posix::globalAtomText(atom));
    EXPECT_FALSE(Standin::Posix::SharedMapping::openExisting(name));
    EXPECT_EQ(client.nameAtom(), 0);
    EXPECT_EQ(client.messageId(), 0u);
    EXPECT_EQ(client.serverWindow(), 0u);
    client.close();
    // A closed client refuses before a destination matters, so null will do here.
    EXPECT_EQ(client.queueRead(0x560, 8, nullptr), 0);
}

TEST_F(SimIpcClientTest, ExistingMappingOfTheNameIsRefusedAndLeftAlone)
{
    PosixIpc squatter;
    // Occupies the name the client is about to use, with a size and a first byte that would give
    // away any change.
    const std::uint32_t n = Simlink::nextClientNumber;
    const auto existing = squatter.createMapping(nameOf(n), 128);
    ASSERT_NE(existing.mapping, 0u);
    std::uint8_t* bytes = squatter.mapView(existing.mapping);
    bytes[0] = 0x77;

    SimIpcClient client(m_ipc);
    EXPECT_EQ(client.open(m_window, 65536, 2000), 0);
    EXPECT_FALSE(client.isOpen());
    EXPECT_EQ(client.nameAtom(), 0);
    // The number is spent although the open failed, so a later open tries a different name instead
    // of meeting the same mapping again.
    EXPECT_EQ(Simlink::nextClientNumber, n + 1);
    EXPECT_EQ(client.process(), 0);

    auto still = Standin::Posix::SharedMapping::openExisting(nameOf(n));
    ASSERT_TRUE(still);
    // The client asked for 65536 bytes; the other owner's mapping has kept its 128 and its
    // content, and the name was not removed.
    EXPECT_EQ(still->bytes().size(), 128u);
    EXPECT_EQ(still->bytes()[0], 0x77);
    EXPECT_TRUE(m_simulator.log().empty());
    squatter.unmapView(bytes);
    squatter.closeMapping(existing.mapping);
}

TEST_F(SimIpcClientTest, EmptyRequestSendsOnlyTheEndMark)
{
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    ASSERT_EQ(client.beginRequest(), 1);
    EXPECT_EQ(client.process(), 1);
    const auto log = m_simulator.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].mappingName, nameOf(client.instanceNumber()));
    // The end mark is no record, so the server sees an empty request and still accepts it.
    EXPECT_TRUE(log[0].records.empty());
    EXPECT_EQ(log[0].reply, 1u);
    EXPECT_THAT(std::vector<std::uint8_t>(client.view(), client.view() + 4), ElementsAreArray({0, 0, 0, 0}));
}

TEST_F(SimIpcClientTest, ReadThenWriteLaysOutTheBlockByteForByte)
{
    m_simulator.writeMemory(0x0560, {1, 2, 3, 4, 5, 6, 7, 8});
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    std::array<std::uint8_t, 8> answer{};
    const std::array<std::uint8_t, 2> data{0x34, 0x12};
    client.beginRequest();
    ASSERT_EQ(client.queueRead(0x0560, 8, answer.data()), 1);
    ASSERT_EQ(client.queueWrite(0x0F8C, 2, data.data()), 1);
    // 38 bytes: the read's header and answer room, then the write's header and data. The end mark
    // is not counted, as process adds it.
    EXPECT_EQ(client.cursor() - client.view(), 16 + 8 + 12 + 2);
    ASSERT_EQ(client.process(), 1);

    // Numbers are little-endian. Both headers begin with kind, offset and size; a read has a
    // fourth field for its record number, which is why it is four bytes longer. The answer room
    // already holds the server's bytes, since the block is compared after the exchange.
    const std::vector<std::uint8_t> expected{1, 0, 0, 0, 0x60, 0x05, 0, 0, 8, 0, 0, 0, 0,    0,
                                             0, 0,                                                 // read, record 0
                                             1, 2, 3, 4, 5,    6,    7, 8,                         // answer room
                                             2, 0, 0, 0, 0x8C, 0x0F, 0, 0, 2, 0, 0, 0, 0x34, 0x12, // write
                                             0, 0, 0, 0};                                          // end mark
    EXPECT_THAT(std::vector<std::uint8_t>(client.view(), client.view() + expected.size()), ElementsAreArray(expected));
    EXPECT_THAT(answer, ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_simulator.u16At(0x0F8C), 0x1234);

    // The cursor is back at the start: the next record goes to the first byte.
    EXPECT_EQ(client.cursor(), client.view());
    std::array<std::uint8_t, 2> second{};
    // No beginRequest is needed in between: after a completed exchange the next record overwrites
    // the old request from its start.
    ASSERT_EQ(client.queueRead(0x0F8C, 2, second.data()), 1);
    ASSERT_EQ(client.process(), 1);
    EXPECT_EQ(client.view()[0], 1);
    EXPECT_EQ(client.view()[4], 0x8C);
    EXPECT_THAT(second, ElementsAreArray({0x34, 0x12}));
}

TEST_F(SimIpcClientTest, RefusedRequestStillCopiesTheAnswerRooms)
{
    m_simulator.writeMemory(0x02B8, {9, 9, 9, 9});
    m_simulator.script({{Standin::Behaviour::ReplyZero}});
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    // A filler the server would not send, so an overwritten destination can be told from an
    // untouched one. It is overwritten here although process returns 0, so a caller has to look at
    // the result before using the answer.
    std::array<std::uint8_t, 4> answer{0xAA, 0xAA, 0xAA, 0xAA};
    client.queueRead(0x02B8, 4, answer.data());
    EXPECT_EQ(client.process(), 0);
    // The server carried out nothing: the destination gets what the room held.
    EXPECT_THAT(answer, ElementsAreArray({0, 0, 0, 0}));
    EXPECT_EQ(client.cursor(), client.view());
}

TEST_F(SimIpcClientTest, TimedOutSendCopiesNothingAndLeavesTheCursorAtTheEndMark)
{
    m_simulator.script({{Standin::Behaviour::NoReply}});
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 200), 1);
    std::array<std::uint8_t, 2> answer{0xAA, 0xAA};
    client.queueRead(0x0F72, 2, answer.data());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.process(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // Unlike after a refusal, the destination keeps its old bytes.
    EXPECT_THAT(answer, ElementsAreArray({0xAA, 0xAA}));
    // 16 bytes of header and 2 of answer room: the cursor is not put back after a time-out.
    EXPECT_EQ(client.cursor() - client.view(), 18);
    // The client gives up by its own clock, so the server may not have logged the exchange yet;
    // reading the log without waiting would be a race.
    ASSERT_TRUE(m_simulator.waitForExchanges(1, 5000));
    EXPECT_FALSE(m_simulator.log()[0].reply);
}

TEST_F(SimIpcClientTest, SlowServerIsWaitedForWithinTheTimeOutOnly)
{
    m_simulator.writeMemory(0x0F72, {7, 0});
    // With a time-out of 800 ms the first delay fits and the second does not.
    m_simulator.script({{Standin::Behaviour::Slow, 300}, {Standin::Behaviour::Slow, 1500}});
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 800), 1);
    std::array<std::uint8_t, 2> answer{};
    client.queueRead(0x0F72, 2, answer.data());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.process(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_THAT(answer, ElementsAreArray({7, 0}));

    std::array<std::uint8_t, 2> late{};
    client.queueRead(0x0F72, 2, late.data());
    EXPECT_EQ(client.process(), 0);
    // The variable still holds 7, so zeros mean that the late answer was not copied.
    EXPECT_THAT(late, ElementsAreArray({0, 0}));
}

TEST_F(SimIpcClientTest, PeerThatChangesAHeaderFailsTheExchange)
{
    m_simulator.writeMemory(0x0560, {1, 2, 3, 4, 5, 6, 7, 8});
    m_simulator.script({{Standin::Behaviour::TamperHeader}});
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    std::array<std::uint8_t, 8> answer{};
    client.queueRead(0x0560, 8, answer.data());
    EXPECT_EQ(client.process(), 0);
    // The variable's bytes were 1 to 8, and none of them reach the destination once a header no
    // longer matches.
    EXPECT_THAT(answer, ElementsAreArray({0, 0, 0, 0, 0, 0, 0, 0}));
    // The cursor is put back as after a refusal, because a reply did arrive.
    EXPECT_EQ(client.cursor(), client.view());
}

TEST_F(SimIpcClientTest, RecordThatWouldNotFitIsRefused)
{
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 64, 2000), 1);
    std::array<std::uint8_t, 64> buffer{};
    EXPECT_EQ(client.queueRead(0, 45, buffer.data()), 0); // 16 + 45 + end mark > 64
    // 16 + 44 uses 60 bytes, and the last 4 are kept for the end mark. The calls refused around it
    // leave this record as it was, so process still sends a valid request.
    EXPECT_EQ(client.queueRead(0, 44, buffer.data()), 1); // exactly fills the block
    EXPECT_EQ(client.queueWrite(0, 0, buffer.data()), 0);
    EXPECT_EQ(client.queueRead(0, 0xFFFFFFFF, buffer.data()), 0);
    EXPECT_EQ(client.process(), 1);
}

TEST_F(SimIpcClientTest, WindowThatDoesNotKnowTheMessageRepliesZero)
{
    SimIpcClient client(m_ipc);
    ASSERT_EQ(client.open(m_window, 65536, 2000), 1);
    // The same window, but the message is not the registered one.
    EXPECT_EQ(m_ipc.sendMessageTimeout(m_window, client.messageId() + 1, client.nameAtom(), 0, 2000), 0u);
}

} // namespace
