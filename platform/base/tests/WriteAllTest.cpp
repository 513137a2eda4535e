/*
 * Checks the two calls that push a whole buffer out through a descriptor, writeAll on files and
 * sendAll on sockets. Both answer 0 on success and an errno value on failure, so the tests compare
 * the answer directly with EBADF or EPIPE.
 */
#include "base/WriteAll.h"

#include <cerrno>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class WriteAllTest : public test::PlatformTest { };

TEST_F(WriteAllTest, WritesEveryByte)
{
    auto path = tempDir() / "out";
    std::string bytes(3'000'000, 'v');
    // A zero byte inside the data would cut it short at 1,234,567 bytes if the length were taken
    // as for a C string.
    bytes[1'234'567] = '\0';
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(writeAll(fd, bytes), 0);
    EXPECT_EQ(writeAll(fd, {}), 0) << "nothing to write is no failure";
    ::close(fd);
    EXPECT_EQ(test::readFile(path), bytes);
}

TEST_F(WriteAllTest, AnswersTheErrnoOfTheFailure)
{
    int readOnly = ::open(tempDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::ofstream(tempDir() / "file") << "x";
    int forReading = ::open((tempDir() / "file").c_str(), O_RDONLY | O_CLOEXEC);
    struct Case {
        const char* what;
        int fd;
        int error;
    };
    const Case cases[] = {
        { "no descriptor", -1, EBADF },
        { "a folder", readOnly, EBADF },
        { "a file opened for reading", forReading, EBADF },
    };
    for (const auto& c : cases) {
        // Cleared so that an errno left by the case before cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(writeAll(c.fd, "data"), c.error) << c.what;
        EXPECT_EQ(errno, c.error) << c.what;
    }
    ::close(readOnly);
    ::close(forReading);
}

TEST_F(WriteAllTest, SendingToASocketWhosePeerWentAnswersEpipeWithoutASignal)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    EXPECT_EQ(sendAll(ends[0], "hello"), 0);
    char received[5] {};
    EXPECT_EQ(::recv(ends[1], received, sizeof(received), MSG_WAITALL), 5);
    ::close(ends[1]);
    // By default, sending to a stream whose other end is closed raises SIGPIPE, which ends the
    // process before an answer could be compared.
    EXPECT_EQ(sendAll(ends[0], "again"), EPIPE) << "and the process is still here";
    ::close(ends[0]);
}

} // namespace
} // namespace base
