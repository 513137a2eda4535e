#pragma once

#include <memory>

#include "base/Object.h"

class VMIncomingCallWindowController;
class VMSIPCallItem;

// Shows an incoming phone call that is to ring in its own pop-up window,
// rings unless do-not-disturb is in force, and closes the window once the
// call is answered, declined or ends elsewhere. One window serves every call;
// it lives as long as the manager.
class VMIncomingCallMgr : public base::Object {
public:
    using Item = std::shared_ptr<VMSIPCallItem>;

    static std::shared_ptr<VMIncomingCallMgr> create();
    ~VMIncomingCallMgr() override;

    // Shows the window for the call; a second call replaces the shown one.
    virtual void incomesACall(const Item& call);
    void showIncomingCallWnd(const Item& call);
    // The call was answered, or declined or ended: the window closes when it
    // shows that call.
    virtual void onReceivedCall(const Item& call);
    virtual void onDeclinedCall(const Item& call);
    // Closes the window whatever it shows.
    virtual void closeWindow();
    static bool isSameCallItem(const Item& one, const Item& another);
    virtual void cleanUp();

    const std::shared_ptr<VMIncomingCallWindowController>& incomingCallWndController() const { return m_incomingCallWndController; }

protected:
    VMIncomingCallMgr() = default;

private:
    void closeWhenShowing(const Item& call);

    std::shared_ptr<VMIncomingCallWindowController> m_incomingCallWndController;
};
