// vela-host: the stand-in host application. Loads both modules, drives them
// through their lifecycle and a scenario of business-layer events, and prints
// a transcript of what happened.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <stdlib.h>
#include <optional>
#include <string>

#include "base/ScaledClock.h"
#include "base/TemporaryFolder.h"
#include "base/VirtualTime.h"
#include "host/HostApp.h"
#include "ui/FontManager.h"
#include "ui/WindowSystemBackend.h"

namespace {

// Pictures of windows are several megabytes each, drawn and let go many times
// a second. By default each is a fresh mapping whose pages fault in one by one;
// kept in the heap instead, the next picture reuses the pages of the last.
void keepLargeBuffersInTheHeap()
{
    constexpr int kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

constexpr const char* kUsage = "usage: vela-host [--scenario FILE] [--module-dir DIR] [--snapshots DIR] [--recordings DIR] [--speed N]\n"
                               "                 [--verbose]\n"
                               "  --scenario FILE   play the sink events of FILE (JSON) instead of the built-in scenario\n"
                               "  --module-dir DIR  load libTarnelPTUIModule.so and libTarnelConfUIModule.so from DIR\n"
                               "                    (default: $VELA_MODULE_DIR, else the libraries the build made)\n"
                               "  --snapshots DIR   write a PNG of each window as it is shown, resized or redrawn into DIR\n"
                               "                    (sets $VELA_SNAPSHOT_DIR)\n"
                               "  --recordings DIR  write the meetings' local recordings (and their conversions) into DIR\n"
                               "                    (default: a new folder vela-recordings-XXXXXX in the temporary folder)\n"
                               "  --speed N         play the scenario N times faster than its own times (N > 0); on a\n"
                               "                    desktop the whole program's clock runs N times faster\n"
                               "  --verbose         write every notification and business call to the transcript too\n"
                               "The transcript shows the scenario's steps and checks, the windows shown, resized and\n"
                               "closed, and what each dialog says; a run of equal lines is written once with a count.\n"
                               "On a desktop (DISPLAY set, VELA_HEADLESS not 1) the modules' windows show and take\n"
                               "the mouse and keyboard, and the scenario plays at its own pace; without one it plays\n"
                               "at once on virtual time, and the transcript and snapshots are what there is.\n"
                               "Exits 0 when everything went as asked, 1 when a module could not be loaded, the\n"
                               "scenario was refused or one of its actions or checks failed, 2 for a bad command line.\n";

struct CommandLine {
    std::optional<std::string> scenarioFile;
    std::optional<std::string> moduleFolder;
    std::optional<std::string> snapshotFolder;
    std::optional<std::string> recordingFolder;
    double speed { 1 };
    bool verbose { false };
    bool help { false };
    std::string error;
};

// The number the whole text spells; 0 for anything else.
double parseSpeed(const char* text)
{
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value) && value > 0 ? value : 0;
}

CommandLine parse(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--verbose") {
            line.verbose = true;
        } else if ((option == "--scenario" || option == "--module-dir") && i + 1 < argc) {
            (option == "--scenario" ? line.scenarioFile : line.moduleFolder) = argv[++i];
        } else if ((option == "--snapshots" || option == "--recordings") && i + 1 < argc) {
            (option == "--snapshots" ? line.snapshotFolder : line.recordingFolder) = argv[++i];
        } else if (option == "--speed" && i + 1 < argc) {
            line.speed = parseSpeed(argv[++i]);
            if (line.speed <= 0) {
                line.error = std::string("vela-host: --speed wants a positive number, not ") + argv[i];
                break;
            }
        } else {
            line.error = "vela-host: unknown or incomplete option " + option;
            break;
        }
    }
    return line;
}

// The folder asked for, or a new one in the temporary folder, kept after the
// run so that a person can play what was recorded and converted.
std::filesystem::path recordingFolder(const std::optional<std::string>& asked)
{
    if (asked)
        return std::filesystem::absolute(*asked);
    return base::makePrivateTemporaryFolder("vela-recordings-");
}

// The day is a first-time user's: what the client installs for the user
// (add-ons) and keeps in its data folder goes into a folder of the run,
// removed when the run ends, never into the person's own data folder.
class RunDataFolder {
public:
    RunDataFolder()
    {
        const std::filesystem::path folder = base::makePrivateTemporaryFolder("vela-data-");
        if (folder.empty())
            return;
        m_folder = folder.string();
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~RunDataFolder()
    {
        std::error_code error;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, error);
    }
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;

private:
    std::filesystem::path m_folder;
};

// The desktop's colour emoji font, under the names the modules ask for.
void registerTheColourEmojiFont()
{
    const std::filesystem::path file = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    for (const char* name : { "Apple color emoji", "Apple Color Emoji" })
        ui::FontManager::sharedFontManager()->registerColorEmojiFont(name, file);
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
    if (line.snapshotFolder || std::getenv("VELA_SNAPSHOT_DIR") || ui::environmentNamesDisplay())
        keepLargeBuffersInTheHeap();
    // Without a display nobody watches the meeting as it happens: the
    // scenario plays on virtual time, at once and in its order. This comes
    // before anything holds on to the main run loop.
    // On a desktop a faster speed runs the whole program's clock faster, so
    // that the modules' own delays keep their places among the scenario's steps.
    const bool display = ui::environmentNamesDisplay();
    if (!display)
        base::useVirtualTimeOnMainRunLoop();
    else if (line.speed != 1)
        base::useScaledTimeOnMainRunLoop(line.speed);
    // On a desktop the modules' windows show and take the mouse; without one,
    // the transcript and the snapshots are what there is to see.
    ui::useWindowSystemFromEnvironment();
    registerTheColourEmojiFont();
    const RunDataFolder data;
    // What is written out is all a person sees: the transcript keeps no lines.
    host::HostApp app({ host::ModulePaths::resolve(line.moduleFolder), line.scenarioFile, &std::cout, 1, line.verbose, 0,
                        recordingFolder(line.recordingFolder) });
    return app.run();
}
