/*
 * Carries batches of reads and writes to another window through a block of shared memory. After
 * open, beginRequest empties the block, the queue methods append records, and process adds an end
 * mark, sends the message and copies the answers out. m_records mirrors the block privately, so
 * the returned headers can be checked and destination pointers stay out of shared memory. Failures
 * are reported as 0.
 */
#include "simlink/SimIpcClient.h"

#include "platform/Binary.h"

#include <cstring>
#include <span>

namespace Simlink {

// Each open that gets past the isOpen check takes a new number, even if it fails later, so
// channels of one process get different mapping names until the counter wraps.
std::uint32_t nextClientNumber = 0;

namespace {

std::string hex(std::uint32_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // The loop body runs at least once, so 0 gives "0" rather than an empty text. There are no
    // leading zeros.
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// Writes the fields as consecutive 32-bit values and does not check for room; callers do that
// first. Copying bytes also avoids any need for alignment, since a record may start at any
// position.
void putHeader(std::uint8_t* at, std::initializer_list<std::uint32_t> fields)
{
    Platform::ByteWriter header(fields.size() * 4);
    std::size_t offset = 0;
    for (std::uint32_t field : fields) {
        header.u32(offset, field);
        offset += 4;
    }
    std::memcpy(at, header.data().data(), header.data().size());
}

} // namespace

// Process 500 with instance 0 gives "FsasmLib:IPC:1F4:0". The atom and the mapping must carry the
// same text, because the message passes only the atom.
std::string mappingNameFor(std::uint32_t processId, std::uint32_t instance)
{
    return "FsasmLib:IPC:" + hex(processId) + ":" + hex(instance);
}

SimIpcClient::SimIpcClient(Platform::Ipc::IpcSystem& system) : m_system(system) {}

SimIpcClient::~SimIpcClient()
{
    close();
}

// Returns 1 once the block is mapped. On a client already open it returns 0 and leaves the
// existing channel as it was.
std::int32_t SimIpcClient::open(Platform::Ipc::WindowHandle window, std::uint32_t size, std::uint32_t timeoutMs)
{
    if (isOpen())
        return 0;
    m_serverWindow = window;
    m_timeoutMs = timeoutMs;
    m_instanceNumber = nextClientNumber++;

    m_messageId = m_system.registerWindowMessage(kRequestMessage);
    if (m_messageId == 0)
        return 0;
    m_nameAtom = m_system.addGlobalAtom(mappingNameFor(m_system.currentProcessId(), m_instanceNumber));
    if (m_nameAtom == 0) {
        close();
        return 0;
    }
    // Too small for the end mark: nothing could be sent.
    if (size < kEndMarkBytes) {
        close();
        return 0;
    }
    const auto created = m_system.createMapping(mappingNameFor(m_system.currentProcessId(), m_instanceNumber), size);
    // A block that already existed belongs to another user of the name and is refused. Its handle
    // is closed here because m_mapping does not hold it yet, so close() would miss it.
    if (created.mapping == 0 || created.alreadyExisted) {
        if (created.mapping != 0)
            m_system.closeMapping(created.mapping);
        close();
        return 0;
    }
    m_mapping = created.mapping;
    m_view = m_system.mapView(m_mapping);
    if (m_view == nullptr) {
        close();
        return 0;
    }
    m_viewSize = size;
    rewind();
    return 1;
}

// Also cleans up after a half-finished open: each resource is released only if held and then
// reset, so a second call does nothing more.
void SimIpcClient::close()
{
    m_serverWindow = 0;
    m_messageId = 0;
    m_cursor = nullptr;
    m_records.clear();
    if (m_nameAtom != 0) {
        m_system.deleteGlobalAtom(m_nameAtom);
        m_nameAtom = 0;
    }
    if (m_view != nullptr) {
        m_system.unmapView(m_view);
        m_view = nullptr;
        m_viewSize = 0;
    }
    if (m_mapping != 0) {
        m_system.closeMapping(m_mapping);
        m_mapping = 0;
    }
}

std::int32_t SimIpcClient::beginRequest()
{
    if (!isOpen())
        return 0;
    rewind();
    return 1;
}

bool SimIpcClient::fits(std::size_t recordBytes) const
{
    const auto used = static_cast<std::size_t>(m_cursor - m_view);
    // Testing the record size first keeps the unsigned subtraction from wrapping. Room for the end
    // mark is held back for every record, so process can write it without a check.
    return recordBytes <= m_viewSize && used + kEndMarkBytes <= m_viewSize - recordBytes;
}

// The destination must stay valid until process has copied the answer into it.
std::int32_t SimIpcClient::queueRead(std::uint32_t offset, std::uint32_t size, void* destination)
{
    if (!isOpen() || !fits(kReadHeaderBytes + std::size_t{size}))
        return 0;
    // Through a named count: on 32-bit Windows size() is already 32 bits wide.
    const std::size_t queued = m_records.size();
    // The number counts writes as well as reads and stands in the header in place of the pointer.
    const auto number = static_cast<std::uint32_t>(queued);
    putHeader(m_cursor, {kReadKind, offset, size, number});
    m_records.push_back({kReadKind, offset, size, static_cast<std::size_t>(m_cursor - m_view), destination});
    m_cursor += kReadHeaderBytes + size;
    return 1;
}

std::int32_t SimIpcClient::queueWrite(std::uint32_t offset, std::uint32_t size, const void* source)
{
    if (!isOpen() || !fits(kWriteHeaderBytes + std::size_t{size}))
        return 0;
    putHeader(m_cursor, {kWriteKind, offset, size});
    // A zero-length write may come with a null source, which memcpy does not allow.
    if (size > 0)
        std::memcpy(m_cursor + kWriteHeaderBytes, source, size);
    m_records.push_back({kWriteKind, offset, size, static_cast<std::size_t>(m_cursor - m_view), nullptr});
    m_cursor += kWriteHeaderBytes + size;
    return 1;
}

std::int32_t SimIpcClient::process()
{
    if (!isOpen())
        return 0;
    // The cursor stays where it is, because headersUnchanged looks for the end mark there.
    putHeader(m_cursor, {kEndKind});
    const auto reply = m_system.sendMessageTimeout(m_serverWindow, m_messageId, m_nameAtom, 0, m_timeoutMs);
    // Without a reply the records stay queued, so the caller has to start again with beginRequest.
    if (!reply)
        return 0;
    // Checked before any copy, so a block with altered headers delivers no answers at all.
    if (!headersUnchanged()) {
        rewind();
        return 0;
    }
    // Answers are copied whatever the reply value is, so destinations can change even when the
    // result is 0.
    for (const auto& record : m_records) {
        const std::size_t room = record.position + kReadHeaderBytes;
        if (record.kind == kReadKind && record.size > 0 && room + record.size <= m_viewSize)
            std::memcpy(record.destination, m_view + room, record.size);
    }
    // Must follow the copying, since it clears the records.
    rewind();
    return *reply == 1 ? 1 : 0;
}

void SimIpcClient::rewind()
{
    m_cursor = m_view;
    m_records.clear();
}

// Compares the block with the private records, including each read's number and the end mark. A
// field that cannot be read counts as changed.
bool SimIpcClient::headersUnchanged() const
{
    const Platform::ByteReader block(std::span<const std::uint8_t>(m_view, m_viewSize), "request block");
    std::uint32_t number = 0;
    for (const auto& record : m_records) {
        const std::size_t at = record.position;
        const auto kind = block.u32(at, "kind");
        const auto offset = block.u32(at + 4, "offset");
        const auto size = block.u32(at + 8, "size");
        if (!kind || !offset || !size || *kind != record.kind || *offset != record.offset || *size != record.size)
            return false;
        if (record.kind == kReadKind) {
            const auto token = block.u32(at + 12, "destination");
            if (!token || *token != number)
                return false;
        }
        // Advances for writes too, to match the numbering in queueRead: a read queued after one
        // write has number 1.
        ++number;
    }
    const auto end = block.u32(static_cast<std::size_t>(m_cursor - m_view), "end mark");
    return end && *end == kEndKind;
}

} // namespace Simlink
