#pragma once

#include <memory>

#include "base/Object.h"
#include "phone/VMSIPReminderView.h"
#include "ui/View.h"

// The phone tab's view.
class VMCallView : public ui::View {
public:
    // Shows the call history when calls were missed, else the keypad.
    virtual void selectKeypadOrHistoryByMissedCallNum() { }
    // What the call view shows: 0 the dial screen, 2 to 4 a call before the
    // answer, 5 the talking screen, 6 and 7 the in-call keypad.
    virtual int curSipCallViewType() const { return 0; }

protected:
    using ui::View::View;
};

// The phone tab.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VMSIPCallsViewController : public base::Object {
public:
    virtual std::shared_ptr<VMCallView> sipCallView() { return nullptr; }
    // The active-call reminder strip; nil when there is none.
    virtual std::shared_ptr<VMSIPReminderView> sipRemindView() { return nullptr; }
    virtual void cleanUp() { }

protected:
    VMSIPCallsViewController() = default;
};
