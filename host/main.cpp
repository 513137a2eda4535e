// vela-host: the stand-in host application. Loads both modules, drives them
// through their lifecycle and a scenario of business-layer events, and prints
// a transcript of what happened.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "host/HostApp.h"
#include "ui/WindowSystemBackend.h"

namespace {

constexpr const char* kUsage = "usage: vela-host [--scenario FILE] [--module-dir DIR] [--snapshots DIR]\n"
                               "  --scenario FILE   play the sink events of FILE (JSON) instead of the built-in scenario\n"
                               "  --module-dir DIR  load libTarnelPTUIModule.so and libTarnelConfUIModule.so from DIR\n"
                               "                    (default: $VELA_MODULE_DIR, else the libraries the build made)\n"
                               "  --snapshots DIR   write a PNG of each window as it is shown, resized or redrawn into DIR\n"
                               "                    (sets $VELA_SNAPSHOT_DIR)\n";

struct CommandLine {
    std::optional<std::string> scenarioFile;
    std::optional<std::string> moduleFolder;
    std::optional<std::string> snapshotFolder;
    bool help { false };
    std::string error;
};

CommandLine parse(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
        } else if ((option == "--scenario" || option == "--module-dir") && i + 1 < argc) {
            (option == "--scenario" ? line.scenarioFile : line.moduleFolder) = argv[++i];
        } else if (option == "--snapshots" && i + 1 < argc) {
            line.snapshotFolder = argv[++i];
        } else {
            line.error = "vela-host: unknown or incomplete option " + option;
            break;
        }
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine line = parse(argc, argv);
    if (line.help || !line.error.empty()) {
        if (!line.error.empty())
            std::cerr << line.error << "\n";
        (line.help ? std::cout : std::cerr) << kUsage;
        return line.help ? 0 : 2;
    }
    // The window system reads the folder when it pictures a window.
    if (line.snapshotFolder)
        setenv("VELA_SNAPSHOT_DIR", line.snapshotFolder->c_str(), 1);
    // On a desktop the modules' windows show and take the mouse; without one,
    // the transcript and the snapshots are what there is to see.
    ui::useWindowSystemFromEnvironment();
    host::HostApp app({ host::ModulePaths::resolve(line.moduleFolder), line.scenarioFile, &std::cout });
    return app.run();
}
