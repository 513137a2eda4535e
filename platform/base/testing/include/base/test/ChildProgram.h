#pragma once

#include <functional>
#include <string>
#include <vector>

namespace base::test {

// What a run of a program said and how it ended.
struct ChildRun {
    bool finished { false };  // ended by itself before the limit
    int exitCode { -1 };      // -1 when it did not exit normally
    double seconds { 0 };     // real time until it ended (or was killed)
    std::string output;
    std::string errors;
};

// How a program is run: extra environment variables ("NAME=value", replacing
// those of the test's environment), a limit of real time after which it is
// killed, and what the child does just before it starts the program (limits,
// another user ...).
struct ChildOptions {
    std::vector<std::string> environment;
    int limitSeconds { 60 };
    std::function<void()> beforeExec;
};

// Runs `program` with `arguments`, collecting its standard output and error.
ChildRun runChildProgram(const std::string& program, const std::vector<std::string>& arguments, const ChildOptions& options = {});

} // namespace base::test
