#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "base/test/ChildProgram.h"

namespace transcode::test {

using ProgramRun = base::test::ChildRun;

// How the converter is run: a limit of real time after which it is killed, a
// file-size limit (RLIMIT_FSIZE) for what it writes, and whether a test
// running as root runs it as an ordinary user, so that permissions apply.
struct ProgramOptions {
    int limitSeconds { 60 };
    std::optional<rlim_t> fileSizeLimit {};
    bool asOrdinaryUser { false };
};

// Runs the built converter with `arguments`, off any display the tests run on
// (no one clicks there).
inline ProgramRun runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options = {})
{
    base::test::ChildOptions child;
    child.environment = { "VELA_HEADLESS=1" };
    child.limitSeconds = options.limitSeconds;
    child.beforeExec = [options] {
        if (options.fileSizeLimit) {
            rlimit limit { *options.fileSizeLimit, *options.fileSizeLimit };
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        constexpr uid_t kNobody = 65534;
        if (options.asOrdinaryUser && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
    };
    return base::test::runChildProgram(TRANSCODE_TEST_PROGRAM, arguments, child);
}

} // namespace transcode::test
