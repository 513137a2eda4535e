#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "ui/BitmapImageRep.h"
#include "ui/Window.h"

namespace ui {

// Pictures of the application's windows for a person to look at, since the
// window system draws on no screen: while VELA_SNAPSHOT_DIR names a folder,
// each visible window is written there as a PNG at the end of a run-loop pass
// in which it was ordered front, changed size or redrew, so that the picture
// shows what the application did to the window in that pass, as a screen
// would (not the window as it was when it came forward). Files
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
    // The window is to be pictured when the pass ends.
    void ask(const Window& window);
    // Pictures the window if it was asked for in this pass.
    void takeAsked(Window& window);
    // The pass ended: windows asked for and no longer on screen are not pictured.
    void forgetAsked() { m_asked.clear(); }

private:
    std::set<int> m_asked; // window numbers
    uint64_t m_sequence { 0 };
    std::map<int, BitmapImageRepRef> m_lastPicture; // by window number
};

} // namespace ui
