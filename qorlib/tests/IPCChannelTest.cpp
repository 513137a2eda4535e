/*
 * Exercises the local socket channel between two processes and the reader that cuts its byte
 * stream into frames. Serving and client ends run in the test process and report from their own
 * threads to RecordingListener objects, whose lock and condition let the test's thread wait for
 * events. Messages are encoded archive records, so comparing them byte for byte shows that nothing
 * changed on the way. Raw sockets play the unwanted peers and send the bad bytes. A listener is
 * declared before the channel that reports to it, and so outlives it.
 */
#include "qorlib/IPCChannel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstring>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "qorlib/ArchiveFormat.h"
#include "qorlib/IPCFrameReader.h"

namespace {

using ttn_ipc::Channel;
using ttn_ipc::CIPCChannelThread;
using ttn_ipc::IPCFrameReader;

// Gives the bytes of one complete record, header included. Tests use it both for what is sent and
// for what is expected, which relies on equal arguments encoding to equal bytes.
std::vector<uint8_t> frame(int32_t type, const std::string& text)
{
    Qor::Archive::ArchiveRecord record { "com.example.message", type, { { "Text", text }, { "Count", uint32_t(7) } } };
    return *Qor::Archive::EncodeArchiveRecord(record);
}

std::unique_ptr<Qor::QorMQ_Msg> message(int32_t type, const std::string& text)
{
    return std::make_unique<Qor::QorMQ_Msg>(type, frame(type, text));
}

// What the channel thread told, kept for the test's thread, which waits for
// it on a condition (a bounded wait, never a sleep).
class RecordingListener final : public Channel::Listener {
public:
    void OnMessageReceived(std::unique_ptr<Qor::QorMQ_Msg> msg, int32_t type) override
    {
        // The bytes are copied out because this call owns `msg`, which is destroyed when it
        // returns.
        change([&] { received.emplace_back(type, std::vector<uint8_t>(msg->GetData(), msg->GetData() + msg->GetDataLength())); });
    }
    void OnChannelConnected(int32_t peer) override
    {
        change([&] { peers.push_back(peer); });
    }
    void OnChannelError() override
    {
        change([&] { ++errors; });
    }
    // Waits until `done` (read under the lock) holds; false after 20 s.
    bool waitUntil(const std::function<bool(const RecordingListener&)>& done)
    {
        std::unique_lock lock(m_mutex);
        // wait_for gives up the lock while waiting, so the channel thread can record. It also
        // tests the condition before the first wait, so an event that came earlier is not missed.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return done(*this); });
    }
    // For looking at the fields while the channel thread may still be running. The callback must
    // not call read or waitUntil, since the mutex is not recursive.
    template <class Read>
    auto read(Read read)
    {
        std::lock_guard lock(m_mutex);
        return read(*this);
    }

    // The channel thread changes these fields under m_mutex. Tests read them directly only after
    // waitUntil has seen the state they need, and otherwise go through read.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> received;
    std::vector<int32_t> peers;
    int errors { 0 };

private:
    // Every recorded change passes through here, so the change and its notification happen under
    // one lock and a woken waiter sees the new state.
    template <class Change>
    void change(Change change)
    {
        std::lock_guard lock(m_mutex);
        change();
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
};

class IPCChannelTest : public base::test::PlatformTest {
protected:
    // Passing the test's own process id gives test processes that run side by side different
    // sockets.
    Qor::CStringT<char> name(pid_t pid)
    {
        Qor::CStringT<char> result;
        CIPCChannelThread::GenChannelName("com.example.channel_", pid, result);
        return result;
    }
    // A raw connection to the served socket, as any local program could make.
    int connectRaw(const Qor::CStringT<char>& channel)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, Channel::SocketPath(channel).c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Connecting succeeds as soon as the server listens, before it has judged the peer, so a
        // refusal shows later, as a closed connection.
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        return fd;
    }
};

TEST_F(IPCChannelTest, TheNameIsThePrefixAndTheProcessId)
{
    EXPECT_STREQ(name(4242).c_str(), "com.example.channel_4242");
}

TEST_F(IPCChannelTest, MessagesCrossBothWaysBetweenTheServingEndAndItsExpectedPeer)
{
    RecordingListener serverSide;
    RecordingListener clientSide;
    CIPCChannelThread server(name(::getpid()), Channel::MODE_SERVER, &serverSide, 1);
    // Both ends live in this process, so the expected peer is the test itself. It is set before
    // Start so that the first connection is already judged by it.
    server.SetPeerProcessId(::getpid());
    ASSERT_TRUE(server.IsServerGood());
    ASSERT_TRUE(server.Start());
    // Held by pointer so that the test can end the client alone further down. The server has to be
    // serving by now, since a client that finds nobody is not good.
    auto client = std::make_unique<CIPCChannelThread>(name(::getpid()), Channel::MODE_CLIENT, &clientSide, 1);
    ASSERT_TRUE(client->IsServerGood());
    ASSERT_TRUE(client->Start());
    // The server can send only to a connected peer, so the test waits for the connection before
    // any message goes out.
    ASSERT_TRUE(serverSide.waitUntil([](auto& l) { return l.peers.size() == 1; }));

    EXPECT_TRUE(client->SendMessage(message(40001, "up")));
    EXPECT_TRUE(client->SendMessage(message(40114, "call")));
    EXPECT_TRUE(server.SendMessage(message(40101, "register")));
    ASSERT_TRUE(serverSide.waitUntil([](auto& l) { return l.received.size() == 2; }));
    ASSERT_TRUE(clientSide.waitUntil([](auto& l) { return l.received.size() == 1; }));
    EXPECT_EQ(serverSide.received[0], std::make_pair(40001, frame(40001, "up")));
    EXPECT_EQ(serverSide.received[1], std::make_pair(40114, frame(40114, "call")));
    EXPECT_EQ(clientSide.received[0], std::make_pair(40101, frame(40101, "register")));
    EXPECT_EQ(serverSide.peers, std::vector<int32_t> { ::getpid() });

    // Destroying the client closes its end. The server reports that as one error, and with no peer
    // left its next send returns false.
    client.reset();
    ASSERT_TRUE(serverSide.waitUntil([](auto& l) { return l.errors == 1; })) << "the peer's going is told";
    EXPECT_FALSE(server.SendMessage(message(40104, "")));
}

TEST_F(IPCChannelTest, TheSocketLivesInAFolderOnlyTheUserCanOpen)
{
    RecordingListener listener;
    CIPCChannelThread server(name(1), Channel::MODE_SERVER, &listener, 1);
    ASSERT_TRUE(server.IsServerGood());
    struct stat folder { };
    ASSERT_EQ(::stat(Channel::SocketFolder().c_str(), &folder), 0);
    // The mask drops the file type bits; 0700 leaves reading, writing and entering to the owner
    // alone.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::geteuid());
    struct stat socket { };
    ASSERT_EQ(::stat(Channel::SocketPath(name(1)).c_str(), &socket), 0);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    EXPECT_EQ(socket.st_mode & 0077, 0u);
}

TEST_F(IPCChannelTest, NamesThatAreNoSingleFileNameAndUnknownKindsOpenNothing)
{
    RecordingListener listener;
    // The name becomes the last part of the socket's path, so a separator or ".." would place the
    // socket outside its folder.
    for (const char* bad : { "../escape", "a/b", "", ".." }) {
        CIPCChannelThread server(bad, Channel::MODE_SERVER, &listener, 1);
        EXPECT_FALSE(server.IsServerGood()) << bad;
        EXPECT_FALSE(server.Start()) << bad;
    }
    // The name is good here, so the refusal comes from the kind 2; the other tests use 1.
    CIPCChannelThread otherKind(name(2), Channel::MODE_SERVER, &listener, 2);
    EXPECT_FALSE(otherKind.IsServerGood());
    CIPCChannelThread nobodyServes(name(3), Channel::MODE_CLIENT, &listener, 1);
    EXPECT_FALSE(nobodyServes.IsServerGood());
}

TEST_F(IPCChannelTest, APeerOfAnotherProcessIsRefusedAndLoggedAndTellsNothing)
{
    RecordingListener listener;
    CIPCChannelThread server(name(::getpid()), Channel::MODE_SERVER, &listener, 1);
    // The test connects under its own process id, so expecting a different one makes it the wrong
    // peer.
    server.SetPeerProcessId(::getpid() + 100000);
    ASSERT_TRUE(server.Start());
    const int intruder = connectRaw(name(::getpid()));
    const auto bytes = frame(40114, "fake call");
    ::send(intruder, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char ignored = 0;
    // Blocks until the server closes. Zero is an orderly end and -1 a reset, which can follow when
    // a socket is closed with unread bytes, so both count.
    EXPECT_LE(::recv(intruder, &ignored, 1, 0), 0) << "the server closed the connection";
    ::close(intruder);
    // Stopping comes before the checks that nothing was told, because a running thread could still
    // report something after them.
    server.Stop();
    EXPECT_TRUE(log().contains("refused a peer"));
    EXPECT_EQ(listener.read([](auto& l) { return l.received.size() + l.peers.size(); }), 0u);
    EXPECT_FALSE(server.IsConnected());
}

TEST_F(IPCChannelTest, OnlyAPeerOfTheSameUserAndTheExpectedProcessIsAllowed)
{
    const uid_t me = ::geteuid();
    // An expected process of 0 accepts any process, but the user must match even then: { me + 1,
    // 500, 0 } is refused.
    struct Case {
        uid_t user;
        pid_t process;
        pid_t expected;
        bool allowed;
    } cases[] = {
        { me, 500, 500, true },
        { me, 500, 0, true },
        { me, 501, 500, false },
        { me + 1, 500, 500, false },
        { me + 1, 500, 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CIPCChannelThread::IsAllowedPeer(c.user, c.process, c.expected), c.allowed) << c.user << " " << c.process;
}

TEST_F(IPCChannelTest, BytesThatAreNoFrameCloseTheConnectionAndReachNoListener)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto truncated = frame(40114, "call");
    // Three bytes short, the frame looks merely unfinished until the sender shuts down its side.
    truncated.resize(truncated.size() - 3);
    // The damage lies behind the header, so the frame is collected whole and fails only when its
    // body is decoded.
    auto corrupt = frame(40114, "call");
    corrupt[16] ^= 0xff; // the package name's length
    std::vector<Case> cases {
        { "random", { 0x13, 0x37, 0x00, 0xff, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42 } },
        { "undecodable body", corrupt },
        { "truncated, then the end", truncated },
    };
    for (const Case& c : cases) {
        // Each case gets a fresh listener and server, and the previous server is gone before the
        // same name is served again.
        RecordingListener listener;
        CIPCChannelThread server(name(::getpid()), Channel::MODE_SERVER, &listener, 1);
        server.SetPeerProcessId(::getpid());
        ASSERT_TRUE(server.Start());
        const int peer = connectRaw(name(::getpid()));
        ::send(peer, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL);
        ::shutdown(peer, SHUT_WR);
        // The shutdown above ended only the sending half, so the server's close can still be
        // observed here.
        char ignored = 0;
        EXPECT_LE(::recv(peer, &ignored, 1, 0), 0) << c.what;
        ::close(peer);
        ASSERT_TRUE(listener.waitUntil([](auto& l) { return l.errors == 1; })) << c.what;
        server.Stop();
        EXPECT_EQ(listener.read([](auto& l) { return l.received.size(); }), 0u) << c.what;
    }
}

TEST(IPCFrameReaderTest, FramesComeWholeHoweverTheBytesArrive)
{
    auto first = frame(40112, "status");
    auto second = frame(40113, "ended");
    std::vector<uint8_t> stream = first;
    stream.insert(stream.end(), second.begin(), second.end());

    // Single bytes split header and body at every possible point, while the second reader gets two
    // frames in one call; both have to give the same result.
    IPCFrameReader byteByByte;
    for (uint8_t byte : stream)
        ASSERT_TRUE(byteByByte.Feed({ &byte, 1 }));
    IPCFrameReader atOnce;
    ASSERT_TRUE(atOnce.Feed(stream));
    for (IPCFrameReader* reader : { &byteByByte, &atOnce }) {
        auto a = reader->Pop();
        auto b = reader->Pop();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetType(), 40112);
        EXPECT_EQ(std::vector<uint8_t>(a->GetData(), a->GetData() + a->GetDataLength()), first);
        EXPECT_EQ(b->GetType(), 40113);
        EXPECT_EQ(reader->Pop(), nullptr);
        EXPECT_EQ(reader->Pending(), 0u);
    }
}

TEST(IPCFrameReaderTest, ABadHeaderBreaksTheStreamBeforeAnyBodyIsWaitedFor)
{
    auto oversize = frame(1, "x");
    // One above the limit is the smallest size to be refused. It overwrites the four size bytes at
    // offset 10 of the header.
    const uint32_t huge = IPCFrameReader::kMaxFrameBodySize + 1;
    std::memcpy(oversize.data() + 10, &huge, 4); // little-endian on this machine
    // With the body cut off, a reader that waited for it would accept this input, so the refusal
    // must come from the header alone.
    oversize.resize(Qor::Archive::kArchiveHeaderSize);
    auto badVersion = frame(1, "x");
    badVersion[4] = 9;
    auto badMagic = frame(1, "x");
    badMagic[0] = 'X';
    for (const auto& bytes : { oversize, badVersion, badMagic }) {
        IPCFrameReader reader;
        EXPECT_FALSE(reader.Feed(bytes));
        EXPECT_TRUE(reader.IsBroken());
        EXPECT_FALSE(reader.Error().empty());
        EXPECT_EQ(reader.Pop(), nullptr);
        EXPECT_EQ(reader.Pending(), 0u);
        EXPECT_FALSE(reader.Feed(frame(1, "x"))) << "a broken stream takes nothing more";
    }
}

TEST(IPCFrameReaderTest, AFrameBeforeTheBadBytesIsKeptAndAnIncompleteOneWaits)
{
    auto good = frame(40102, "ok");
    std::vector<uint8_t> stream = good;
    stream.insert(stream.end(), { 'n', 'o', 'p', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    IPCFrameReader reader;
    // Feed reports the bad tail, yet the frame before it can still be popped, so a caller has to
    // empty the reader even after a failed Feed.
    EXPECT_FALSE(reader.Feed(stream));
    ASSERT_NE(reader.Pop(), nullptr);
    EXPECT_EQ(reader.Pop(), nullptr);

    IPCFrameReader waiting;
    // One byte short of a frame is no error: the bytes are held, counted by Pending, until the
    // rest arrives.
    EXPECT_TRUE(waiting.Feed(std::span(good).first(good.size() - 1)));
    EXPECT_EQ(waiting.Pop(), nullptr);
    EXPECT_EQ(waiting.Pending(), good.size() - 1);
}

} // namespace
