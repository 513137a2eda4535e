#pragma once

#include <memory>

#include "ui/WindowController.h"

// The join-meeting window asking for name and/or password, with its loading
// view.
//
// Not built yet: only what the UI loader asks is declared; create makes
// none, so the loader holds none and its calls reach nothing.
class VMJoinMeetingWindowController : public ui::WindowController {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMJoinMeetingWindowController> create() { return nullptr; }
    void showJoinMeetingInfoView(bool hasPassword, bool isPasswordValid) { (void)hasPassword, (void)isPasswordValid; }
    void showNameAndPasswordView() { }
    void showNameView() { }
    void showPasswordView() { }
    void showLoadingView() { }
    void cleanUp() { }

protected:
    VMJoinMeetingWindowController() = default;
};
