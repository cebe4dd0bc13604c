// What a stand-in window does with a request block, shared by the POSIX and the Windows
// stand-in: records carried out in order, a malformed block refused, the scripted faults.
#include "standin/simulator/RequestServing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Standin::Behaviour;

// Builds a request block by hand: each call writes at the cursor m_at and moves it on, so chained
// calls lay records out in the order they are written. The unused tail stays zero, and a zero kind
// reads as the end mark. Writing past the block throws from at().
class Block {
public:
    explicit Block(std::size_t size = 256) : m_bytes(size, 0) {}
    Block& u32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.at(m_at++) = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    Block& bytes(std::initializer_list<std::uint8_t> values)
    {
        for (auto value : values)
            m_bytes.at(m_at++) = value;
        return *this;
    }
    Block& read(std::uint32_t offset, std::uint32_t size)
    {
        // A read header is four words, 16 bytes, and the answer space follows it; a write header,
        // as the tests spell it out, is three words, 12 bytes, with its data behind.
        u32(1).u32(offset).u32(size).u32(0);
        m_at += size;
        return *this;
    }
    std::span<std::uint8_t> span() { return m_bytes; }
    std::vector<std::uint8_t>& raw() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// memory points into memoryBytes, so memoryBytes must stay declared first. Each test gets a new
// fixture and so starts with zeroed memory.
struct ServingTest : ::testing::Test {
    std::vector<std::uint8_t> memoryBytes = std::vector<std::uint8_t>(Standin::kMemoryBytes, 0);
    Standin::Memory memory{memoryBytes.data(), Standin::kMemoryBytes};
    std::vector<Standin::LoggedRecord> records;
};

TEST_F(ServingTest, ReadsAndWritesAreCarriedOutInOrderUpToTheEndMark)
{
    memoryBytes[0x560] = 0x11;
    memoryBytes[0x561] = 0x22;
    Block block;
    // A write of 2 bytes leaves the next header off any 4-byte boundary.
    block.u32(2).u32(0x560).u32(2).bytes({0xAB, 0xCD}).read(0x560, 2).u32(0).u32(2).u32(0x10).u32(1).bytes({9});
    ASSERT_TRUE(Standin::carryOutRequest(block.span(), memory, records));
    ASSERT_EQ(records.size(), 2u) << "nothing behind the end mark";
    EXPECT_EQ(memoryBytes[0x560], 0xAB);
    EXPECT_EQ(memoryBytes[0x561], 0xCD);
    // The write takes bytes 0 to 13 (12 + 2), so the read header starts at 14 and its answer at 14
    // + 16 = 30.
    EXPECT_EQ(block.raw()[14 + 16], 0xAB) << "the read after the write answers the written bytes";
    EXPECT_EQ(block.raw()[14 + 17], 0xCD);
    EXPECT_EQ(block.raw()[14 + 8], 2) << "the headers are left as they were";
    // This is the target of the write placed behind the end mark.
    EXPECT_EQ(memoryBytes[0x10], 0);
}

TEST_F(ServingTest, MalformedBlocksAreRefused)
{
    struct Case {
        const char* what;
        Block block;
    };
    std::vector<Case> cases;
    cases.push_back({"unknown kind", Block().u32(3).u32(0).u32(2)});
    // 16 header bytes and 17 answer bytes need 33 in a block of 32.
    cases.push_back({"read past the block", Block(32).u32(1).u32(0).u32(17)});
    cases.push_back({"write past the memory", Block().u32(2).u32(0xFFFF).u32(2).bytes({1, 2}).u32(0)});
    // With a size of 0 the offset alone has to cause the refusal.
    cases.push_back({"offset past the memory", Block().u32(1).u32(0x10001).u32(0).u32(0).u32(0)});
    // The empty write takes 12 bytes; the last 4 hold the kind of another record that has no room
    // for the rest of its header.
    cases.push_back({"no end mark in the block", Block(16).u32(2).u32(0).u32(0).u32(2)});
    cases.push_back({"header cut off", Block(8).u32(2).u32(0)});
    for (auto& c : cases) {
        records.clear();
        EXPECT_FALSE(Standin::carryOutRequest(c.block.span(), memory, records)) << c.what;
        const auto answer = Standin::answerRequest({}, c.block.span(), memory, records);
        EXPECT_EQ(answer.reply, std::optional<std::uint32_t>(0)) << c.what;
    }
    // 0xFFFF is the first byte of the two-byte write and lies inside the memory, so this catches a
    // write carried out in part.
    EXPECT_EQ(memoryBytes[0xFFFF], 0) << "a write past the memory changes nothing";
}

TEST_F(ServingTest, ScriptedStepsAnswerAsTheyAreMeant)
{
    memoryBytes[0x2A0] = 7;
    // Answers one step on a fresh block and returns a copy of the block's bytes afterwards. The
    // record's header fills bytes 0 to 15, so its answer begins at byte 16.
    auto run = [&](Standin::Step step, bool withBlock = true) {
        Block block;
        block.read(0x2A0, 2).u32(0);
        records.clear();
        auto answer = Standin::answerRequest(step, withBlock ? std::optional(block.span()) : std::nullopt, memory,
                                             records);
        return std::pair{answer, block.raw()};
    };
    auto [served, servedBlock] = run({Behaviour::Serve});
    EXPECT_EQ(served.reply, std::optional<std::uint32_t>(1));
    EXPECT_EQ(servedBlock[16], 7);

    auto [zero, zeroBlock] = run({Behaviour::ReplyZero});
    EXPECT_EQ(zero.reply, std::optional<std::uint32_t>(0));
    EXPECT_EQ(zeroBlock[16], 0) << "a refusal carries nothing out";
    EXPECT_FALSE(Standin::opensBlock(Behaviour::ReplyZero));

    auto [held, heldBlock] = run({Behaviour::NoReply});
    EXPECT_FALSE(held.reply.has_value());
    EXPECT_EQ(held.waitMs, Standin::kNoReplyHoldMs);
    // A step with no time of its own is held for kNoReplyHoldMs; a given time replaces that.
    EXPECT_EQ(run({Behaviour::NoReply, 2600}).first.waitMs, 2600u);

    auto [slow, slowBlock] = run({Behaviour::Slow, 500});
    EXPECT_EQ(slow.reply, std::optional<std::uint32_t>(1));
    EXPECT_EQ(slow.waitMs, 500u);

    auto [tampered, tamperedBlock] = run({Behaviour::TamperHeader});
    EXPECT_EQ(tampered.reply, std::optional<std::uint32_t>(1));
    // Byte 8 is the low byte of the size: 2 becomes 0x42.
    EXPECT_EQ(tamperedBlock[8], 2 ^ 0x40) << "the first record's size is changed";

    EXPECT_EQ(run({Behaviour::Serve}, false).first.reply, std::optional<std::uint32_t>(0))
        << "a block that cannot be opened is refused";
}

TEST(ChannelNames, AreParsedOnlyInTheirExactForm)
{
    const auto parsed = Standin::parseChannelName("FsasmLib:IPC:1A4:B");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->processId, 0x1A4u);
    EXPECT_EQ(parsed->instance, 11u);
    // In turn: lower-case digits, a leading zero, no instance, an empty process id, a trailing
    // colon, a prefix in the wrong case, and nine digits, too many for 32 bits.
    for (const char* bad : {"FsasmLib:IPC:1a4:B", "FsasmLib:IPC:01A4:B", "FsasmLib:IPC:1A4", "FsasmLib:IPC::B",
                            "FsasmLib:IPC:1A4:B:", "fsasmlib:IPC:1A4:B", "FsasmLib:IPC:123456789:0"})
        EXPECT_FALSE(Standin::parseChannelName(bad)) << bad;
}

} // namespace
