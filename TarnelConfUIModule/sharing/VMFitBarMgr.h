#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {
class Window;
}
class VMFitBar;

// The manager of the sharing status bars.
//
// Not built yet: only the lookup the meeting window's geometry asks is
// declared, answering null; nothing creates it.
class VMFitBarMgr : public base::Object {
public:
    // The viewing status bar of that window; null when there is none.
    // Mouse and key events of the whole session, while a share is sent or received.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    virtual std::shared_ptr<VMFitBar> getFitBar(const std::shared_ptr<ui::Window>& /*window*/) const { return nullptr; }

    // Attaches the status bar of viewing a share (type 2) or of its audio (type 3) to `window`.
    virtual void addViewingFitBar(const ui::WindowRef& /*window*/, int32_t /*type*/) { }
    virtual void addSharingFitBar(const ui::WindowRef& /*window*/) { }
    virtual void try2ShowAllStatusWnd() { }
    // Whether the local user's share is paused, written to `paused`; NO when unknown.
    virtual bool isSendingSharePaused(bool* paused) const { (void)paused; return false; }
    virtual std::vector<std::shared_ptr<VMFitBar>> fitBarArray() const { return {}; }
    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

    // The meeting window's bars (meeting window manager): viewing type 2 or 3, and sending.
    virtual std::shared_ptr<VMFitBar> getViewingFitBar(const ui::WindowRef& /*window*/, int32_t /*type*/) const { return nullptr; }
    virtual std::shared_ptr<VMFitBar> getSharingFitBar(const ui::WindowRef& /*window*/) const { return nullptr; }

protected:
    VMFitBarMgr() = default;
};
