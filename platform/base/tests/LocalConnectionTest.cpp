/*
 * Runs LocalConnection end to end: a connection registers a name as a socket file, a peer sends a
 * call to that name, and the root object performs it. The connection is served by the main run
 * loop, so a peer has to run elsewhere: callFromPeer uses a thread and the public sendCall,
 * rawPeer a child process that can send arbitrary bytes or switch users. The tests then compare
 * the peer's reply with the calls the root recorded, because a refused call must also never have
 * reached it.
 */
#include "base/LocalConnection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/test/LocalConnectionPeer.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace base {
namespace {

using Reply = LocalConnection::Reply;

// Keeps the calls that reach it; knows one operation.
class RecordingRoot final : public LocalConnectionRootObject {
public:
    // The return value decides the peer's reply: false becomes UnknownOperation, true Performed.
    // The call is recorded before onCall runs, so it is counted even when the hook ends the
    // connection.
    bool performRemoteOperation(const std::string& operation, const std::string& argument) override
    {
        if (operation != "store:")
            return false;
        calls.push_back({ operation, argument });
        if (onCall)
            onCall();
        return true;
    }
    std::vector<LocalConnectionCall> calls;
    std::function<void()> onCall;
};

class LocalConnectionTest : public test::PlatformTest {
protected:
    // The connection does not keep its root object alive, so the fixture holds it in m_root for as
    // long as calls should be answered.
    void SetUp() override
    {
        test::PlatformTest::SetUp();
        m_root = std::make_shared<RecordingRoot>();
        m_connection = LocalConnection::create();
        m_connection->setRootObject(m_root);
    }

    // Sends the call from another thread while the main run loop serves the
    // connection; the peer's reply.
    Reply callFromPeer(const std::string& name, const LocalConnectionCall& call)
    {
        std::atomic<bool> done { false };
        // A plain variable is enough: the thread writes it before it sets done, and it is read
        // only after the join.
        Reply reply = Reply::Failed;
        std::thread peer([&] {
            reply = LocalConnection::sendCall(name, call);
            // Set before the post below. The other way round, the loop could wake, find done still
            // false and go back to waiting.
            done = true;
            RunLoop::main()->post([] { }); // wakes the waiting loop
        });
        test::runUntil([&] { return done.load(); });
        // The thread works on this function's locals by reference, so it must have ended before
        // they go.
        peer.join();
        return reply;
    }

    // The answer is a single byte, the value of a Reply, or nullopt when the connection sent none.
    static std::optional<char> rawPeer(const std::string& name, const std::string& bytes, bool switchUser = false)
    {
        return test::sendFromChildProcess(name, bytes, switchUser);
    }

    std::shared_ptr<RecordingRoot> m_root;
    std::shared_ptr<LocalConnection> m_connection;
};

TEST_F(LocalConnectionTest, APeerCallsTheRootObjectByTheConnectionsName)
{
    ASSERT_TRUE(m_connection->registerName("VMSS-org.example.app42"));
    EXPECT_TRUE(m_connection->isValid());
    // 300 * 1024 is 307,200 bytes, so the connection has to collect the call over several turns.
    const std::string picture(300 * 1024, '\x7f'); // more than one read
    EXPECT_EQ(callFromPeer("VMSS-org.example.app42", { "store:", picture }), Reply::Performed);
    ASSERT_EQ(m_root->calls.size(), 1u);
    EXPECT_EQ(m_root->calls[0].argument, picture);
    EXPECT_EQ(callFromPeer("VMSS-org.example.app42", { "unknown:", "x" }), Reply::UnknownOperation);
    EXPECT_EQ(callFromPeer("VMSS-org.example.app42", { "store:", "" }), Reply::Performed) << "one connection, many calls";
    EXPECT_EQ(m_root->calls.size(), 2u);

    // Drops the last owner. The connection itself lives on and still replies, but finds no one to
    // perform the operation.
    m_root.reset();
    EXPECT_EQ(callFromPeer("VMSS-org.example.app42", { "store:", "x" }), Reply::UnknownOperation) << "the root is not retained";
}

TEST_F(LocalConnectionTest, TheNameLivesInAFolderOnlyTheUserEnters)
{
    ASSERT_TRUE(m_connection->registerName("screens"));
    struct stat folder {};
    ASSERT_EQ(::stat(LocalConnection::directory().c_str(), &folder), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, ::geteuid());
    EXPECT_TRUE(std::filesystem::is_socket(LocalConnection::directory() / "screens"));

    // Tried while the first connection is live and again at the end of the test, after invalidate
    // has removed the socket file.
    auto second = LocalConnection::create();
    EXPECT_FALSE(second->registerName("screens")) << "a live connection keeps its name";
    EXPECT_TRUE(log().contains("is registered by another connection"));

    m_connection->invalidate();
    EXPECT_FALSE(std::filesystem::exists(LocalConnection::directory() / "screens"));
    EXPECT_EQ(callFromPeer("screens", { "store:", "x" }), Reply::NoConnection);
    EXPECT_TRUE(m_root->calls.empty());
    EXPECT_TRUE(second->registerName("screens")) << "free again";
}

TEST_F(LocalConnectionTest, ASocketLeftBehindIsReplacedAndOtherFilesAreLeftAlone)
{
    {
        // The socket file is moved away while its owner lives, so that the owner's end cannot
        // delete it. Moved back afterwards, it is a socket on which nobody listens.
        auto gone = LocalConnection::create();
        ASSERT_TRUE(gone->registerName("left"));
        // A process that died keeps its socket file but no one listens.
        std::filesystem::rename(LocalConnection::directory() / "left", tempDir() / "kept");
    }
    std::filesystem::rename(tempDir() / "kept", LocalConnection::directory() / "left");
    EXPECT_TRUE(m_connection->registerName("left"));
    EXPECT_EQ(callFromPeer("left", { "store:", "x" }), Reply::Performed);

    std::ofstream(LocalConnection::directory() / "file") << "mine";
    auto other = LocalConnection::create();
    // Only a dead socket may be replaced. A regular file under the wanted name makes the
    // registration fail and keeps its place.
    EXPECT_FALSE(other->registerName("file"));
    EXPECT_TRUE(std::filesystem::is_regular_file(LocalConnection::directory() / "file")) << "not removed";
}

TEST_F(LocalConnectionTest, NamesThatAreNoSingleFileNameAreRefused)
{
    // The last name would do for a file, but 200 characters do not fit the path of a Unix socket
    // address, which holds 108 bytes on Linux.
    for (const std::string& name : { std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                    std::string("../escape"), std::string(200, 'n') }) {
        EXPECT_FALSE(LocalConnection::isValidName(name)) << name;
        EXPECT_FALSE(m_connection->registerName(name)) << name;
        // Failed, not the NoConnection that a valid name without a listener gives.
        EXPECT_EQ(LocalConnection::sendCall(name, { "store:", "x" }), Reply::Failed) << name;
    }
    EXPECT_TRUE(LocalConnection::isValidName("VMSS-com.vela.host1234"));
}

TEST_F(LocalConnectionTest, BytesThatAreNoCallAndPeersThatLeaveEarlyReachNothing)
{
    ASSERT_TRUE(m_connection->registerName("guarded"));
    const std::string call = *LocalConnectionFrame::encode({ "store:", "abc" });
    // Bytes that can no longer become a call are answered with Refused. A peer that leaves before
    // its call is whole gets no answer.
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<char> answer;
    } cases[] = {
        { "random bytes", "\x13\x37 not a call at all", static_cast<char>(Reply::Refused) },
        { "a call and more", call + "more", static_cast<char>(Reply::Refused) },
        { "half a call", call.substr(0, call.size() / 2), std::nullopt },
        { "nothing", "", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawPeer("guarded", c.bytes), c.answer) << c.what;
    // This covers the second case too: its bytes begin with a complete call, which must not be
    // performed before the excess is noticed.
    EXPECT_TRUE(m_root->calls.empty());
    EXPECT_EQ(rawPeer("guarded", call), static_cast<char>(Reply::Performed)) << "still serving";
    EXPECT_EQ(m_root->calls.size(), 1u);
}

// The folder keeps other users out; the socket's own report of who sent each
// piece keeps out a peer that got in and then became another user.
TEST_F(LocalConnectionTest, APeerThatSwitchedToAnotherUserIsRefused)
{
    // Without root the child could not change its user, and the call would be accepted as the
    // user's own.
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching users needs root";
    ASSERT_TRUE(m_connection->registerName("guarded"));
    const std::string call = *LocalConnectionFrame::encode({ "store:", "from nobody" });
    EXPECT_EQ(rawPeer("guarded", call, true), static_cast<char>(Reply::Refused));
    EXPECT_TRUE(m_root->calls.empty());
    EXPECT_TRUE(log().contains("refused a call from another user (65534)"));
    // The test runs as user 0 from here on, so this asks about user 1: being close or being a
    // system account does not help, only the same id does.
    EXPECT_FALSE(LocalConnection::isAllowedPeer(::geteuid() + 1));
    EXPECT_TRUE(LocalConnection::isAllowedPeer(::geteuid()));
}

TEST_F(LocalConnectionTest, TheRootObjectMayEndTheConnectionInItsOperation)
{
    ASSERT_TRUE(m_connection->registerName("once"));
    // The hook runs inside performRemoteOperation, while the connection is still busy with this
    // call. The operation returns true all the same, yet the peer sees Failed because the
    // connection ended before it could reply.
    m_root->onCall = [this] { m_connection->invalidate(); };
    EXPECT_EQ(callFromPeer("once", { "store:", "x" }), Reply::Failed) << "no answer from a connection that ended";
    EXPECT_EQ(m_root->calls.size(), 1u);
    EXPECT_FALSE(m_connection->isValid());
}

} // namespace
} // namespace base
