/*
 * Tests the POSIX IPC layer from both ends within one process: PosixIpc acts as the client, and
 * the server classes show what the simulator's side finds. Tests that need the runtime folder make
 * an IpcFolder before anything else, because the layer is pointed at it through the environment.
 * Atoms and mappings are made on the client side and looked up by atom or name on the server side.
 * A send blocks until its reply or time-out, so the message tests send from a second thread while
 * the main one takes the message.
 */
#include "platform/ipc/PosixIpc.h"
#include "platform/ipc/PosixWire.h"
#include "standin/simulator/PosixServer.h"

#include "tests/simlink/IpcFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <thread>

namespace {

using namespace Platform::Ipc;
namespace Wire = Platform::Ipc::Posix;
namespace Server = Standin::Posix;

TEST(PosixIpc, RuntimeFolderIsMadePrivateAndAnOpenFolderIsRefused)
{
    SimlinkTests::IpcFolder folder;
    ASSERT_TRUE(Wire::runtimeFolder());
    struct stat info {};
    ASSERT_EQ(::stat(folder.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ::chmod(folder.path().c_str(), 0755);
    // Read and search rights for others are enough to have the folder refused, even though it was
    // accepted a moment ago. The callers below report this as 0, the same value as for an atom not
    // made or a window not found.
    EXPECT_FALSE(Wire::runtimeFolder());
    PosixIpc ipc;
    EXPECT_EQ(ipc.addGlobalAtom("FsasmLib:IPC:1:0"), 0);
    EXPECT_EQ(ipc.findTopLevelWindow("FS98MAIN"), 0u);
}

// A window's class name becomes a file name: only plain names have a socket.
TEST(PosixIpc, OnlyPlainClassNamesHaveAWindowSocket)
{
    SimlinkTests::IpcFolder folder;
    // Covers the first and last character of each permitted range, plus the underscore and the
    // hyphen.
    for (const char* plain : {"FS98MAIN", "AZaz09_-", "Z", "z", "0", "9"}) {
        const auto path = Wire::windowPath(plain);
        ASSERT_TRUE(path) << plain;
        EXPECT_EQ(path->filename(), std::string(plain) + ".window");
    }
    // Empty, leaving the folder, with a space, with a slash, with a dot, and one character over
    // the limit of 64.
    for (const std::string& other : {std::string(), std::string("../FS98MAIN"), std::string("FS98 MAIN"),
                                     std::string("FS98/MAIN"), std::string("FS98.MAIN"), std::string(65, 'A')})
        EXPECT_FALSE(Wire::windowPath(other)) << other;
    EXPECT_TRUE(Wire::windowPath(std::string(64, 'A')));
}

TEST(PosixIpc, AtomsHoldTheirTextUntilDeleted)
{
    SimlinkTests::IpcFolder folder;
    PosixIpc ipc;
    const auto first = ipc.addGlobalAtom("FsasmLib:IPC:1A4:B");
    const auto second = ipc.addGlobalAtom("FsasmLib:IPC:1A4:C");
    // String atoms start at 0xC000 on Windows, and this layer keeps to that.
    ASSERT_GE(first, 0xC000);
    ASSERT_GE(second, 0xC000);
    EXPECT_NE(first, second);
    EXPECT_EQ(Server::globalAtomText(first), "FsasmLib:IPC:1A4:B");
    ipc.deleteGlobalAtom(first);
    EXPECT_FALSE(Server::globalAtomText(first));
    EXPECT_EQ(Server::globalAtomText(second), "FsasmLib:IPC:1A4:C");
    // Texts that cannot be an atom give 0; 256 characters is one more than Windows allows.
    EXPECT_EQ(ipc.addGlobalAtom(""), 0);
    EXPECT_EQ(ipc.addGlobalAtom(std::string(256, 'x')), 0);
}

// No folder is set up here: the number equals what messageIdFor makes of the name, which lets both
// ends arrive at the same one without exchanging it.
TEST(PosixIpc, RegisteredMessageIsStableAndNonZero)
{
    PosixIpc ipc;
    const auto id = ipc.registerWindowMessage("FsasmLib:IPC");
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(id, Wire::messageIdFor("FsasmLib:IPC"));
    EXPECT_NE(id, ipc.registerWindowMessage("FsasmLib:IPD"));
}

TEST(PosixIpc, NamedMappingIsNeverShared)
{
    SimlinkTests::IpcFolder folder;
    PosixIpc ipc;
    const auto made = ipc.createMapping("FsasmLib:IPC:test:1", 4096);
    ASSERT_NE(made.mapping, 0u);
    std::uint8_t* view = ipc.mapView(made.mapping);
    ASSERT_NE(view, nullptr);
    view[10] = 0x5A;

    // A taken name yields no handle, only the flag. Windows would hand out the existing mapping
    // here.
    const auto again = ipc.createMapping("FsasmLib:IPC:test:1", 4096);
    EXPECT_EQ(again.mapping, 0u);
    EXPECT_TRUE(again.alreadyExisted);

    auto server = Server::SharedMapping::openExisting("FsasmLib:IPC:test:1");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->bytes().size(), 4096u);
    EXPECT_EQ(server->bytes()[10], 0x5A);

    ipc.unmapView(view);
    ipc.closeMapping(made.mapping);
    // The name goes when the client closes, although the server object above still holds the
    // mapping open.
    EXPECT_FALSE(Server::SharedMapping::openExisting("FsasmLib:IPC:test:1"));
    EXPECT_FALSE(Server::SharedMapping::openExisting("FsasmLib:IPC:never"));
}

TEST(PosixIpc, WindowAnswersTheSenderAndAStaleSocketIsNoWindow)
{
    SimlinkTests::IpcFolder folder;
    PosixIpc ipc;
    EXPECT_EQ(ipc.findTopLevelWindow("FS98MAIN"), 0u);

    // A socket file left behind by a simulator that is gone.
    {
        ASSERT_TRUE(Wire::runtimeFolder());
        // Binding creates the socket file and closing leaves it behind with nobody listening, so
        // the file alone must not count as a window.
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder.path() / "FS98MAIN.window").string();
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(stale);
    }
    EXPECT_EQ(ipc.findTopLevelWindow("FS98MAIN"), 0u);

    // Succeeds although the stale file still occupies the path; a live endpoint, in contrast,
    // blocks a second one.
    auto endpoint = Server::WindowEndpoint::create("FS98MAIN");
    ASSERT_TRUE(endpoint);
    EXPECT_FALSE(Server::WindowEndpoint::create("FS98MAIN")) << "a second live window of the class";
    const auto window = ipc.findTopLevelWindow("FS98MAIN");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(ipc.findTopLevelWindow("FS98MAIN"), window);
    EXPECT_EQ(ipc.findTopLevelWindow("FS6MAIN"), 0u);

    std::optional<std::uint32_t> reply;
    std::thread sender([&] { reply = ipc.sendMessageTimeout(window, 0xC123, 0xC001, 7, 2000); });
    auto pending = endpoint->nextMessage(2000);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->message().message, 0xC123u);
    EXPECT_EQ(pending->message().wParam, 0xC001u);
    EXPECT_EQ(pending->message().lParam, 7u);
    pending->reply(42);
    // The reply is written by the other thread, so it may be read only after the join.
    sender.join();
    EXPECT_EQ(reply, 42u);
}

TEST(PosixIpc, SendGivesUpAtItsTimeOut)
{
    SimlinkTests::IpcFolder folder;
    PosixIpc ipc;
    auto endpoint = Server::WindowEndpoint::create("FS6MAIN");
    ASSERT_TRUE(endpoint);
    const auto window = ipc.findTopLevelWindow("FS6MAIN");
    const auto start = std::chrono::steady_clock::now();
    // Starts with a value, so that an empty result proves the send has returned and stored its
    // failure.
    std::optional<std::uint32_t> reply = 5;
    std::thread sender([&] { reply = ipc.sendMessageTimeout(window, 1, 2, 3, 150); });
    auto pending = endpoint->nextMessage(2000); // taken, never answered
    sender.join();
    EXPECT_FALSE(reply);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // Handle 0 is what a failed window search gives, and sending to it fails as well.
    EXPECT_FALSE(ipc.sendMessageTimeout(0, 1, 2, 3, 100));
}

} // namespace

namespace {

// Each thread has its own PosixIpc and its own list, so what they compete for is the folder's
// atoms. A number handed out twice would make the set smaller than 200.
TEST(PosixIpc, AtomsAddedAtOnceFromTwoThreadsAreAllDistinct)
{
    SimlinkTests::IpcFolder folder;
    Platform::Ipc::PosixIpc first;
    Platform::Ipc::PosixIpc second;
    std::vector<std::uint16_t> atoms[2];
    auto add = [](Platform::Ipc::PosixIpc& ipc, std::vector<std::uint16_t>& into, char side) {
        for (int i = 0; i < 100; ++i)
            into.push_back(ipc.addGlobalAtom(std::string("FsasmLib:IPC:") + side + ":" + std::to_string(i)));
    };
    std::thread one([&] { add(first, atoms[0], 'A'); });
    std::thread two([&] { add(second, atoms[1], 'B'); });
    one.join();
    two.join();
    std::set<std::uint16_t> all(atoms[0].begin(), atoms[0].end());
    all.insert(atoms[1].begin(), atoms[1].end());
    EXPECT_EQ(all.size(), 200u);
    // Needed besides the count: a single failed add would put one 0 in the set and still leave 200
    // different values.
    EXPECT_FALSE(all.contains(0));
    EXPECT_EQ(Server::globalAtomText(atoms[1][42]), "FsasmLib:IPC:B:42");
}

} // namespace
