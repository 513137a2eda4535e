#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/VPViewController.h"
#include "ui/Geometry.h"

namespace ui {
class Window;
}

// The gallery's controller: its user list, pages and tiles.
//
// Not built yet: its base size, the window its grid is laid out for and what
// the meeting window manager asks of it are declared, answering null or NO
// and doing nothing; nothing creates it.
class VMConfWallViewController : public VPViewController {
public:
    // The meeting window's base content size.
    static ui::Size getBaseViewSize();

    // The window that shows the gallery; null here.
    virtual std::shared_ptr<ui::Window> getCurrentWindow() const { return nullptr; }
    // Clears the raised-hand marks of all tiles.
    virtual void lowerAllUsersHand() { }

    // The gallery was the view the user last chose.
    virtual bool isShowVideoAsWallView() const { return false; }
    virtual void startWallViewVideo() { }
    virtual void stopWallViewVideo() { }
    virtual void lockVideo() { }
    virtual void unlockVideo() { }
    virtual void forceUpdateAllVideos() { }
    // Rebuilds the gallery's user list.
    virtual void updateWallViewList() { }
    virtual void setShowVideoAsWallView(bool /*wallView*/) { }
    virtual void destroyAllRenders() { }
    // Whether the gallery's top count is 49 follows the setting again.
    virtual void updateWallViewTopCount(bool /*relayout*/) { }
    virtual void updateKubiStatusWithUserId(uint32_t /*userId*/) { }
    virtual void updateWallViewAfterDelay() { }
    // The gallery is the chosen view.
    virtual bool isWallViewMode() const { return false; }
    virtual void windowWillResize(const std::shared_ptr<ui::Window>& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }

    // The current page: its users in display order and their tile frames
    // (null without pagination), and paging.
    virtual std::vector<uint32_t> getVideoViewIDs() const { return {}; }
    virtual std::vector<ui::Rect> getVideoViewRects() const { return {}; }
    virtual uint32_t getTotalPageCount() const { return 0; }
    virtual uint32_t getCurrentPageIndex() const { return 0; }
    virtual bool isFirstPage() const { return false; }
    virtual bool isLastPage() const { return false; }
    virtual void previousPage() { }
    virtual void nextPage() { }

    // A received share shows or goes (meeting window manager).
    virtual void switch2Sharing(bool /*sharing*/) { }

protected:
    VMConfWallViewController() = default;
};
