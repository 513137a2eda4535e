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
