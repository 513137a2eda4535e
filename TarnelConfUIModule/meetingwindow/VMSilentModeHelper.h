#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

class VMSilentModeFrameView;

// The waiting room: its screen over the meeting window's main view while the
// local user waits or is on hold, and the host's side (which waiting-room
// entry a participant's menu carries, putting users in and admitting them).
class VMSilentModeHelper : public base::Object {
public:
    // Menu types of a participant: no waiting-room entry, "put in the
    // waiting room", "admit".
    enum MenuType : int32_t { NotAllowed = 0, PutInWaitingRoom = 1, Admit = 2 };

    static std::shared_ptr<VMSilentModeHelper> create();

    // Makes the screen, hidden, over the parent's other subviews, at the
    // layout manager's main-view frame of the parent's window.
    virtual void createViewWithParentView(const ui::ViewRef& parent);
    virtual void showSilentModeView();
    virtual void hideSilentModeView();
    virtual void updateSilentUI();
    virtual void relayoutUI();

    // The local user waits in the waiting room.
    virtual bool isInSilentMode() const;
    ui::WindowRef getCurrentWindow() const;
    virtual int32_t getSilentModeMenuType4User(uint32_t userId) const;
    // YES puts the user into the waiting room (clearing pins and the user's
    // spotlight first), NO admits them; the window's content follows.
    virtual void switchSilentMode4User(uint32_t userId, bool putIn);

    const std::shared_ptr<VMSilentModeFrameView>& silentView() const { return m_silentView; }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanup();

protected:
    VMSilentModeHelper() = default;

private:
    std::shared_ptr<VMSilentModeFrameView> m_silentView;
};
