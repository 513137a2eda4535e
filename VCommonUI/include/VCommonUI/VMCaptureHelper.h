#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Forward.h"

class VMCaptureModel;

// The framework's capture service.
class VMCaptureHelper {
public:
    // One capture model per configured screen, in the system's order (the
    // menu-bar screen first): named "Screen 1", "Screen 2" ... after its
    // place, with the screen's frame, number and place as its order. The
    // picture is left empty: the window system here keeps no screen pixels.
    static std::vector<std::shared_ptr<VMCaptureModel>> getScreenShots();

    // One window model per window of the window server's list chosen by the
    // window-list options (devices::kWindowListOption...), front to back:
    // the window's number, owner process and name, its own name, frame,
    // level and alpha. The model's name is the window's name, or its owner's
    // when the window has none. Descriptions without a window number are
    // left out. No picture is taken.
    static std::vector<std::shared_ptr<VMCaptureModel>> getWindowInfo(uint32_t options);
    // A picture of the window as it shows now; null when none can be taken.
    static std::shared_ptr<ui::Image> getWindowShot(uint32_t windowID);
    // Whether the system lets this application record the screen.
    static bool isScreenRecordingOn();
};
