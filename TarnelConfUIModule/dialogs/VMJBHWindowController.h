#pragma once

#include <memory>

#include "ui/WindowController.h"

// The waiting-for-the-host (join-before-host) window.
//
// Not built yet: only what the UI loader asks is declared; create makes
// none, so the loader holds none and its calls reach nothing.
class VMJBHWindowController : public ui::WindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMJBHWindowController> create() { return nullptr; }
    void updateUI() { }
    void cleanUp() { }

protected:
    VMJBHWindowController() = default;
};
