#pragma once

#include <memory>

#include "ui/WindowController.h"

// The join-by-meeting-ID window.
//
// Not built yet: only what the UI loader asks is declared; create makes
// none, so the loader holds none and its calls reach nothing.
class VPConfJoinByIDController : public ui::WindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VPConfJoinByIDController> create() { return nullptr; }
    void updateUI() { }
    void cleanUp() { }

protected:
    VPConfJoinByIDController() = default;
};
