#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// The waiting room: its screen in the meeting window and the host's side.
//
// Not built yet: what the meeting window manager asks of it is declared and
// does nothing; nothing creates it.
class VMSilentModeHelper : public base::Object {
public:
    virtual void createViewWithParentView(const ui::ViewRef& /*parent*/) { }
    virtual void showSilentModeView() { }
    virtual void hideSilentModeView() { }
    virtual void relayoutUI() { }
    // The local user waits in the waiting room.
    virtual bool isInSilentMode() const { return false; }
    // 0: the user cannot be put into the waiting room, 2: the user is in it, 1: otherwise.
    virtual int32_t getSilentModeMenuType4User(int32_t /*userId*/) const { return 0; }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanup() { }

protected:
    VMSilentModeHelper() = default;
};
