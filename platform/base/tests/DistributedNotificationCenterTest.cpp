/*
 * Checks notifications that travel between processes of one user through datagram sockets, with
 * one socket file per listening process in a shared folder. A post writes to the sockets found
 * there; a listening center reads its own socket on a thread and hands each notification to the
 * main run loop, where the observer stores it. Tests therefore post, run the loop until enough has
 * arrived, and then look at what was stored. Some go below the center, sending raw bytes or
 * preparing the folder themselves.
 */
#include "base/DistributedNotificationCenter.h"

#include <cstring>
#include <filesystem>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class Thing : public Object {
public:
    static std::shared_ptr<Thing> create() { return std::shared_ptr<Thing>(new Thing); }
};

class DistributedNotificationCenterTest : public test::PlatformTest {
protected:
    // The observer writes to `received`, which is declared after the center and so would be
    // destroyed before it. Dropping the center here ends delivery while everything it uses still
    // exists.
    void TearDown() override
    {
        center.reset();
        PlatformTest::TearDown();
    }

    // An empty name or sender matches any. The fixture itself is the observer's identity, so
    // removeObserver(this) ends all that was registered here. Stopping the loop lets a waiting
    // test check its count at once.
    void observe(const std::string& name, const std::string& sender = {})
    {
        center->addObserver(this, name, sender, [this](const Notification& n) {
            received.push_back(n);
            runLoop().stop();
        });
    }

    // Runs the main run loop until `count` notifications have arrived, for at
    // most ten seconds of real time, so that a lost notification fails the
    // test instead of hanging it.
    bool waitForNotifications(size_t count)
    {
        return test::runUntil([&] { return received.size() >= count; }, 10);
    }

    // Sends raw bytes to this process's socket, as a hostile or broken peer would.
    void sendRaw(const std::string& bytes)
    {
        auto sockets = socketFiles();
        // With exactly one socket in the folder, the bytes can only go to the center under test.
        ASSERT_EQ(sockets.size(), 1u);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, sockets[0].c_str());
        int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        // A datagram has to fit the send buffer whole, so a larger one is requested to let the
        // oversized case leave this end.
        int size = 256 * 1024;
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
        ASSERT_GE(sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
            << std::strerror(errno);
        close(fd);
    }

    // The folder must exist, since this form of directory_iterator throws when it cannot open it.
    std::vector<fs::path> socketFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(DistributedNotificationCenter::directory()))
            files.push_back(entry.path());
        return files;
    }

    std::unique_ptr<DistributedNotificationCenter> center = std::make_unique<DistributedNotificationCenter>();
    std::vector<Notification> received;
};

TEST_F(DistributedNotificationCenterTest, DeliversOnTheMainRunLoopWithUserInfoIntact)
{
    observe("Greeting");
    Dictionary userInfo { { "paths", Array { "/r/A", "/r/B" } }, { "play", true }, { "count", 3 } };
    ASSERT_TRUE(center->postNotification("Greeting", "tester", userInfo));

    EXPECT_TRUE(received.empty()) << "delivery waits for the main run loop";
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(received[0].name(), "Greeting");
    EXPECT_EQ(received[0].object(), Value("tester"));
    EXPECT_EQ(received[0].userInfo(), userInfo);
}

TEST_F(DistributedNotificationCenterTest, FiltersByNameAndSenderAndStopsAfterRemoval)
{
    observe("Wanted", "good");
    // The two that must be filtered out go first, so they are already ahead of the wanted one when
    // it arrives. The extra pass below gives a stray delivery its chance to show.
    center->postNotification("Other", "good");
    center->postNotification("Wanted", "bad");
    center->postNotification("Wanted", "good");
    ASSERT_TRUE(waitForNotifications(1));
    runLoop().runPending();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].object(), Value("good"));
    // A post without user info arrives with none, not with an empty dictionary.
    EXPECT_FALSE(received[0].userInfo().has_value());

    center->removeObserver(this);
    EXPECT_FALSE(center->isListening());
    EXPECT_TRUE(socketFiles().empty()) << "the process's socket goes with its last observer";
}

TEST_F(DistributedNotificationCenterTest, ReachesAnotherProcessOfTheUser)
{
    observe("New_Work");
    ASSERT_TRUE(center->isListening());
    // The thread that reads the socket has only just started and is making
    // its first allocations: a fork in that moment would leave the child with
    // an allocator lock held by a thread it does not have, and the child would
    // hang at its first allocation. Once one notification has come through,
    // the thread waits in poll().
    ASSERT_TRUE(center->postNotification("New_Work"));
    ASSERT_TRUE(waitForNotifications(1));
    // Without this the wait further down would be satisfied by the parent's own notification.
    received.clear();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DistributedNotificationCenter poster;
        bool sent = poster.postNotification("New_Work", {}, Dictionary { { "file_array", Array { "/x/" } } });
        // _exit skips the exit handlers and static destructors inherited from the parent, so the
        // child does not run the test program's shutdown. The status carries the result of the
        // post back.
        _exit(sent ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(received[0].userInfo(), (Dictionary { { "file_array", Array { "/x/" } } }));
}

TEST_F(DistributedNotificationCenterTest, DropsBadDatagramsAndKeepsListening)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    const Case cases[] = {
        { "empty", "", "malformed" },
        { "no magic", "{\"name\":\"X\"}", "malformed" },
        { "bad JSON", "DNC1\n{\"name\":", "malformed" },
        { "not a dictionary", "DNC1\n[1,2]", "malformed" },
        { "no name", "DNC1\n{\"sender\":\"s\"}", "malformed" },
        { "empty name", "DNC1\n{\"name\":\"\"}", "malformed" },
        { "user info not a dictionary", "DNC1\n{\"name\":\"X\",\"userInfo\":5}", "malformed" },
        { "deeply nested", "DNC1\n{\"name\":\"X\",\"userInfo\":{\"a\":" + std::string(20000, '[') + "}}", "malformed" },
        { "oversized", "DNC1\n" + std::string(DistributedNotificationCenter::kMaxMessageSize + 10, 'x'), "larger than allowed" },
    };
    // This observer takes every name, so a bad datagram that got through would show up ahead of
    // the probe.
    observe({});
    for (const auto& c : cases) {
        // Clearing ties the logged text to this case; otherwise a line from an earlier one could
        // satisfy the check.
        log().clear();
        sendRaw(c.bytes);
        // The probe follows the bad bytes into the same socket, so its arrival shows that the
        // reader got past them and is still listening.
        center->postNotification("Probe");
        ASSERT_TRUE(waitForNotifications(1)) << c.what;
        EXPECT_EQ(received[0].name(), "Probe") << c.what;
        EXPECT_TRUE(log().contains(c.logged)) << c.what;
        received.clear();
    }
}

TEST_F(DistributedNotificationCenterTest, RefusesToPostWhatCannotCross)
{
    struct Case {
        const char* what;
        std::string name;
        Dictionary userInfo;
    };
    // The large blob alone is as long as the whole message may be, so the rest of the message
    // takes it over the limit. An object reference has no form that another process could read.
    const Case cases[] = {
        { "no name", "", {} },
        { "an object reference", "X", Dictionary { { "object", Thing::create() } } },
        { "too large", "X", Dictionary { { "blob", std::string(DistributedNotificationCenter::kMaxMessageSize, 'x') } } },
        // Written as one key twice, which every receiver drops.
        { "keys that differ only in invalid UTF-8", "X", Dictionary { { "\xff", 1 }, { "\xfe", 2 } } },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(center->postNotification(c.name, {}, c.userInfo)) << c.what;
}

TEST_F(DistributedNotificationCenterTest, RemovesSocketsOfProcessesThatAreGone)
{
    fs::create_directories(DistributedNotificationCenter::directory());
    // A process that bound its socket and died without removing it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto path = DistributedNotificationCenter::directory() / (std::to_string(getpid()) + ".1");
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        // Closing a bound Unix socket does not remove its file, so the child's exit leaves a file
        // that nobody listens on.
        _exit(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(socketFiles().size(), 1u);

    // Finding no listener is not a failure: the post answers true, and clearing the dead socket is
    // part of it.
    EXPECT_TRUE(center->postNotification("Anyone"));
    EXPECT_TRUE(socketFiles().empty()) << "a post forgets sockets nobody listens on";
}

TEST_F(DistributedNotificationCenterTest, KeepsItsFolderPrivate)
{
    auto folder = DistributedNotificationCenter::directory();
    fs::create_directories(folder);
    // Opening the folder to everyone first shows that the center narrows an existing folder and
    // does not only create new ones correctly.
    fs::permissions(folder, fs::perms::all);
    observe("X");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(center->isListening());
}

TEST_F(DistributedNotificationCenterTest, DoesNotUseAFolderThatIsASymbolicLink)
{
    auto folder = DistributedNotificationCenter::directory();
    fs::create_directories(tempDir() / "elsewhere");
    // The link takes the folder's place before the center first needs it. Observing then reports
    // no error itself; isListening() and the log tell that no socket was opened.
    fs::create_directory_symlink(tempDir() / "elsewhere", folder);
    observe("X");
    EXPECT_FALSE(center->isListening());
    EXPECT_TRUE(log().contains("not a private folder"));
}

} // namespace
} // namespace base
