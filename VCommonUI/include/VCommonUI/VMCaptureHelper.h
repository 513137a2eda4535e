#pragma once

#include <memory>
#include <vector>

class VMCaptureModel;

// The framework's capture service.
class VMCaptureHelper {
public:
    // One capture model per configured screen, in the system's order (the
    // menu-bar screen first): named "Screen 1", "Screen 2" ... after its
    // place, with the screen's frame, number and place as its order. The
    // picture is left empty: the window system here keeps no screen pixels.
    static std::vector<std::shared_ptr<VMCaptureModel>> getScreenShots();
};
