#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Window.h"

// The one shared chat alert sheet ("You have been removed from this group.",
// deleting a contact, blocking a contact, group meetings).
//
// Not built yet: nothing makes the sheet, so there is no shared alert unless
// its owner puts one in the shared place; the operations below keep nothing.
class VMChatAlertWindowController : public base::Object {
public:
    // The sheet in the shared place; nil while none was put there.
    static VMChatAlertWindowController* sharedAlert();
    // Puts a sheet in the shared place (nil empties it).
    static void setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert);

    virtual const void* delegate() { return nullptr; }
    // Not retained; nil drops it.
    virtual void setDelegate(const void* /*delegate*/) { }
    // Sets the sheet's title, text and buttons by type.
    virtual void setAlertType(int64_t /*type*/) { }
    virtual int64_t alertType() { return 0; }
    // Override the type's title and text.
    virtual void setTitle(const std::string& /*title*/) { }
    virtual void setContent(const std::string& /*content*/) { }
    // Lays the sheet out for its type and texts.
    virtual void updateUI() { }
    // The sheet's window; nil while it has none.
    virtual ui::WindowRef window() { return nullptr; }

protected:
    VMChatAlertWindowController() = default;
};
