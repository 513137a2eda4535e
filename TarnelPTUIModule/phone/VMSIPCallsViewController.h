#pragma once

#include <memory>

#include "base/Object.h"
#include "phone/VMCallView.h"
#include "phone/VMSIPReminderView.h"

// The phone tab's owner: makes the call view, showing the dial screen, and
// the reminder bar that the main window places above its tabs.
class VMSIPCallsViewController : public base::Object {
public:
    static std::shared_ptr<VMSIPCallsViewController> create();
    ~VMSIPCallsViewController() override;

    virtual std::shared_ptr<VMCallView> sipCallView() { return m_sipCallView; }
    // The active-call reminder strip.
    virtual std::shared_ptr<VMSIPReminderView> sipRemindView() { return m_sipReminderView; }
    virtual void cleanUp();

protected:
    VMSIPCallsViewController() = default;

private:
    void init();

    std::shared_ptr<VMCallView> m_sipCallView;
    std::shared_ptr<VMSIPReminderView> m_sipReminderView;
};
