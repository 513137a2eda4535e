#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Singleton.h"
#include "qa_polls/PollingData.h"
#include "ui/Geometry.h"
#include "ui/Forward.h"

class LaunchPollWindowController;
class PollProgressWindowController;

// Decides which poll window the local user sees, one per process: it owns
// the launch window (for the user who runs the polls) and the progress and
// result window (everybody, in one of four types), shows, reloads, places and
// closes them, and passes role and user-count changes on to them. Both
// windows are made on first need and kept for later meetings of the
// process. Silent mode (waiting room, on hold) drops every show.
class PollsWindowMgr : public base::Object {
public:
    // Result window types.
    enum ResultType : uint64_t {
        kHostRunning = 0,   // the user who runs the polls, poll running
        kHostSharing = 1,   // the user who runs the polls, results shared
        kViewingShared = 2, // everybody else, results shared
        kAnswering = 3,     // everybody else, poll running
    };

    static PollsWindowMgr* sharedInstance() { return sharedSlot().get(); }

    // The poll button's and the status menu's entry point.
    virtual void showPollWindow();
    // Empty: no poll selected.
    virtual void showPollLaunchWindow(const std::string& pollId);
    virtual void showPollResultWindow(const std::string& pollId, uint64_t type);
    // The existing result window again, unchanged, moved onto the screen.
    virtual void showPollResultWindow();
    virtual void closePollLaunchWindow();
    virtual void closePollResultWindow();
    // Launch window first.
    virtual void closeAllPollWindow();
    // The running poll's elapsed time changed.
    virtual void updateTimeLabel();
    // The first poll, in the poll manager's order, that is running or shows
    // its results; null for none.
    virtual PollingDataRef getUnfinishedPoll() const;
    virtual void voteUserCountChanged();
    virtual void onHostChanged(uint32_t userId);
    virtual void onCoHostChanged(uint32_t userId);
    // The window's frame moved and shrunk into the visible frame of its screen.
    static ui::Rect correctFrameForWindow(const ui::WindowRef& window);

    const std::shared_ptr<LaunchPollWindowController>& getPollLaunchWin() const { return m_pollLaunchWin; }
    // Until the launch window is built, tests put a recording one in its place.
    void setPollLaunchWin(std::shared_ptr<LaunchPollWindowController> controller) { m_pollLaunchWin = std::move(controller); }
    const std::shared_ptr<PollProgressWindowController>& pollProgressWin() const { return m_pollProgressWin; }

protected:
    PollsWindowMgr() = default;

private:
    static base::Singleton<PollsWindowMgr>& sharedSlot();
    static bool isInSilentMode();

    std::shared_ptr<LaunchPollWindowController> m_pollLaunchWin;
    std::shared_ptr<PollProgressWindowController> m_pollProgressWin;
};
