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

// The status bars that hang on the meeting windows: the bar over a window
// that shows a received share (type 2), the bar of computer sound received
// alone (type 3) and the bar of computer sound sent alone (type 1). The UI
// manager makes one per meeting and adds the bars when it builds the meeting
// windows; the rest of the module finds a bar by window and type here.
class VMFitBarMgr : public base::Object {
public:
    static std::shared_ptr<VMFitBarMgr> create();

    // A bar of `type` for `window`, appended to the viewing list; NO when no
    // bar could be made (no window).
    virtual bool addViewingFitBar(const ui::WindowRef& window, int32_t type);
    // The sending computer-sound bar (type 1) of `window`, in the sharing list.
    virtual bool addSharingFitBar(const ui::WindowRef& window);
    // The first viewing bar of `window` with `type`; null when there is none.
    virtual std::shared_ptr<VMFitBar> getViewingFitBar(const ui::WindowRef& window, int32_t type) const;
    // The bar of the received share (type 2) on that window; null when there is none.
    virtual std::shared_ptr<VMFitBar> getFitBar(const std::shared_ptr<ui::Window>& window) const;
    virtual std::shared_ptr<VMFitBar> getSharingFitBar(const ui::WindowRef& window) const;
    virtual std::vector<std::shared_ptr<VMFitBar>> fitBarArray() const { return m_fitBarArray; }

    // On the window of every viewing bar, in list order.
    virtual void updateUI();
    virtual void updateWindowFrame();
    // Mouse and key events of the whole session, while a share is sent or received.
    virtual void receiveCGEvent(const ui::Event& event);
    // On the window of every viewing share bar (type 2).
    virtual void showRecordingIndicator();
    virtual void hideRecordingIndicator();
    // Every viewing bar, then every sending bar, shows again where its rules
    // allow (the meeting window left the minimal video mode).
    virtual void try2ShowAllStatusWnd();
    // Whether the local share is paused (the status-bar manager's answer),
    // written to `paused`; NO without that manager.
    virtual bool isSendingSharePaused(bool* paused) const;
    // Cleans up and closes every bar of both lists; the UI manager calls it at teardown.
    virtual void cleanUp();

protected:
    VMFitBarMgr() = default;

private:
    std::vector<std::shared_ptr<VMFitBar>> m_fitBarArray;
    std::vector<std::shared_ptr<VMFitBar>> m_sharingBars;
};
