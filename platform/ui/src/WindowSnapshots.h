#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Window.h"

namespace ui {

// Pictures of the application's windows for a person to look at, since the
// window system draws on no screen: while VELA_SNAPSHOT_DIR names a folder,
// each visible window is written there as a PNG when it is ordered front,
// when its size changes and after a run-loop pass in which it redrew. Files
// are named by a sequence number and the window's title ("0007-Transcode.png");
// a picture equal to the window's previous one is not written again. The
// pixels are compared before anything is encoded: only a picture that is
// written is compressed.
class WindowSnapshots {
public:
    static constexpr const char* kDirectoryVariable = "VELA_SNAPSHOT_DIR";

    // The folder the environment names; empty when snapshots are off.
    static std::filesystem::path directory();
    // The title made safe as a file name: letters, digits, '-', '_' and '.'
    // are kept, runs of anything else become one '_', and it is cut to 60 characters.
    static std::string fileName(uint64_t sequence, std::string_view title);

    void take(Window& window);

private:
    uint64_t m_sequence { 0 };
    std::map<int, BitmapImageRepRef> m_lastPicture; // by window number
};

} // namespace ui
