#include "base/ToolRun.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace {

class ToolRunTest : public base::test::PlatformTest { };

// The tool runs in its own working directory with the arguments as they
// stand; the test process's directory does not change; the exit status comes
// back; a missing tool answers nothing.
TEST_F(ToolRunTest, RunsTheToolInItsWorkingDirectoryAndAnswersItsExitStatus)
{
    const auto before = std::filesystem::current_path();
    const auto folder = tempDir() / "work place";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(base::runToolAndWait("/bin/sh", { "-c", "pwd > \"$1\"; exit 3", "sh", "where; x" }, folder), 3);
    EXPECT_EQ(std::filesystem::current_path(), before);
    std::ifstream written(folder / "where; x");
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(std::filesystem::path(line), std::filesystem::canonical(folder));
    EXPECT_EQ(base::runToolAndWait(tempDir() / "no-such-tool", {}, folder), std::nullopt);
}

} // namespace

namespace {

// Output comes back up to the limit, the rest is drained so the tool ends;
// arguments reach it untouched; a missing program answers nothing.
TEST_F(ToolRunTest, ForOutputAnswersTheToolsOutputUpToTheLimitAndItsStatus)
{
    const auto echoed = base::runToolForOutput("printf", { "%s|", "a b", "$(id)", ";x" }, 1024);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->exitStatus, 0);
    EXPECT_EQ(echoed->output, "a b|$(id)|;x|");

    const auto cut = base::runToolForOutput("/bin/sh", { "-c", "head -c 200000 /dev/zero; exit 4" }, 10);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->exitStatus, 4);
    EXPECT_EQ(cut->output, std::string(10, '\0'));

    EXPECT_FALSE(base::runToolForOutput((tempDir() / "no-such-tool").string(), {}, 16));
    EXPECT_FALSE(base::runToolForOutput("/bin/sh", { "-c", "kill -9 $$" }, 16)) << "killed by a signal";
}

} // namespace
