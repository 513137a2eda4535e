#pragma once

#include <filesystem>

namespace host {

// Pictures of the scenario's steps for a person to look at: every window on
// screen, drawn as it is now, written as a PNG into the snapshot folder
// (VELA_SNAPSHOT_DIR), named after the step and the window's number
// ("step-017-window-3.png"). Nothing while no folder is set. A folder of its
// own (VELA_STEP_PICTURES_DIR) takes the step pictures alone, without the
// window system's picture of every redraw.
class StepPictures {
public:
    static constexpr const char* kFolderVariable = "VELA_STEP_PICTURES_DIR";

    // The files written; an earlier picture of the same step and window is replaced.
    static int takeAll(int step);
    static std::filesystem::path fileName(int step, int windowNumber);
};

} // namespace host
