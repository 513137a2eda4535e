#pragma once

namespace base {
class Object;
}

// What the shared chat alert sheet tells the one who showed it.
class VMChatAlertWindowControllerDelegate {
public:
    // The confirm button was pressed; the sender is the sheet.
    virtual void onAlertConfirmed(const base::Object* sender) = 0;

protected:
    ~VMChatAlertWindowControllerDelegate() = default;
};
