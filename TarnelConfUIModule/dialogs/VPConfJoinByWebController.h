#pragma once

#include <memory>

#include "ui/WindowController.h"

// The join-from-web window asking for the screen name.
//
// Not built yet: only what the UI loader asks is declared; create makes
// none, so the loader holds none and its calls reach nothing.
class VPConfJoinByWebController : public ui::WindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VPConfJoinByWebController> create() { return nullptr; }
    void cleanUp() { }

protected:
    VPConfJoinByWebController() = default;
};
