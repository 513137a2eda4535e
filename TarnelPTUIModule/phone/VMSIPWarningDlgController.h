#pragma once

#include <functional>
#include <memory>

#include "base/Object.h"

// The warning shown when the user enters a meeting during a phone call.
//
// Not built yet: it never shows a warning, so it answers NO at once.
class VMSIPWarningDlgController : public base::Object {
public:
    static std::shared_ptr<VMSIPWarningDlgController> create();

    // YES when it shows the warning, which then runs `proceed` only when the
    // user continues; NO (no phone call) and the caller goes on at once.
    // `delegate` identifies the asker for closeWhenDelegateRelease.
    virtual bool try2ShowDlgBeforeEnterMeeting(const void* delegate, std::function<void()> proceed, bool isJoinMeeting);
    // Forgets the asker and closes its warning, if one is showing.
    virtual void closeWhenDelegateRelease(const void* delegate);
    // The phone call ended (or the phone went away): a warning about it closes.
    virtual void onSIPCallTerminated() { }
    virtual void cleanUp() { }

protected:
    VMSIPWarningDlgController() = default;
};
