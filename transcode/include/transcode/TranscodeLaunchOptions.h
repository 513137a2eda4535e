#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The converter's command line as the pre-meeting module writes it: the
// program, then the signed-on, play and open-folder flags, the file id and the
// share flag, then one recording folder per argument. The values are read
// only when at least one folder follows them (more than six entries).
struct TranscodeLaunchOptions {
    static constexpr size_t kFirstPath = 6;

    static TranscodeLaunchOptions parse(const std::vector<std::string>& arguments);

    bool hasValues { false };
    bool isSignOn { false };
    bool shouldPlay { false };
    bool shouldOpenFinder { false };
    int64_t fileId { 0 };
    bool shouldShare { false };
    // The play flag of every folder of this command line: the integer value
    // of the play argument narrowed to one byte ("256" gives NO).
    bool pathsShouldPlay { false };
    std::vector<std::string> paths;
};
