/*
 * Steers one floating window through showing, hiding and changing its content, with two pieces of
 * state: the type to show and whether it is visible. Showing runs through showWindowType, which
 * checks that the meeting allows floating, maps the request to an allowed type, sets the window up
 * and then records the result. Hiding keeps the type, so recovery can bring the same content back.
 * The control bar's handlers go round that path and set mode and type directly.
 */
#include "video/floating/VMFloatingVideoMgr.h"

#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "video/VPConfLayoutMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

namespace {

// Takes a pointer to one of the layout manager's const getters, so the check for a missing manager
// sits in one place. Without a manager the result is an empty rectangle.
template <class Rect>
ui::Rect floatingLayoutRect(Rect (VPConfLayoutMgr::*query)() const)
{
    auto layout = managers::layoutMgr();
    return layout ? ((*layout).*query)() : ui::Rect {};
}

// A missing main window manager reads as no split view, and a missing display style below reads as
// not disabled, so neither absence keeps startFloatingVideos from trying to show the window.
bool floatingSplitViewShown()
{
    auto main = managers::mainUIMgr();
    return main && main->isShowSharingWithSplitView();
}

bool floatingAllDisabled()
{
    auto style = managers::displayStyle();
    return style && style->isFloatingVideosAllDisabled();
}

} // namespace

std::shared_ptr<VMFloatingVideoMgr> VMFloatingVideoMgr::create(const std::shared_ptr<VPFloatVideoPanel>& userList,
                                                               const std::shared_ptr<VPUserListVideosMgr>& videoMgr)
{
    std::shared_ptr<VMFloatingVideoMgr> manager(new VMFloatingVideoMgr());
    manager->initMgr(userList, videoMgr);
    return manager;
}

VMFloatingVideoMgr::~VMFloatingVideoMgr() = default;

// Kept apart from the constructor because makeFloatingWindow is virtual: called during base
// construction, it would not reach a derived class's override.
void VMFloatingVideoMgr::initMgr(const std::shared_ptr<VPFloatVideoPanel>& userList,
                                 const std::shared_ptr<VPUserListVideosMgr>& videoMgr)
{
    m_userList = userList;
    m_videoMgr = videoMgr;
    m_floatingVideoWindow = makeFloatingWindow(floatingLayoutRect(&VPConfLayoutMgr::getFloatingViewRect), videoMgr);
}

std::shared_ptr<VPFloatVideoPListWindow> VMFloatingVideoMgr::makeFloatingWindow(const ui::Rect& frame,
                                                                               const std::shared_ptr<VPUserListVideosMgr>& videoMgr)
{
    return VPFloatVideoPListWindow::create(frame, videoMgr);
}

void VMFloatingVideoMgr::cleanup()
{
    if (m_floatingVideoWindow) {
        // The strip's view is taken out before the window is cleaned up. Clearing the pointer
        // afterwards makes a second cleanup skip this block and turns later show calls on the
        // window into no-ops.
        m_floatingVideoWindow->removePlistView();
        m_floatingVideoWindow->cleanUp();
        m_floatingVideoWindow = nullptr;
    }
    m_userList.reset();
    m_videoMgr.reset();
}

bool VMFloatingVideoMgr::isInFloatingModeNow() const
{
    // Both tests are needed: the type outlives hiding, so on its own it does not say that anything
    // is on screen.
    return isFloatingVideoVisible() && displayingVideoType() != kVMFloatingVideoTypeNone;
}

// ---- Showing and hiding -------------------------------------------------------------------------------------

void VMFloatingVideoMgr::showWindowType(int32_t type, bool resetOrigin)
{
    // A refusal returns before any state changes, so type and visibility stay as they were.
    if (!shouldEnterFloatingMode())
        return;
    const int32_t real = realTypeFor(type);
    // The old content is hidden only when the type really changes. Going from the list (4) to the
    // small video (2) hides the window first; asking for the list again does not, and a change to
    // the talking line leaves the window up.
    if (real != kVMFloatingVideoTypeTalking && real != m_displayingVideoType && m_displayingVideoType != kVMFloatingVideoTypeNone)
        hideCurrentWindow();
    // This must run before the new type is stored, because showRealType compares against the old
    // one to decide whether the strip has to be hidden.
    showRealType(real, resetOrigin);
    m_displayingVideoType = real;
    m_isFloatingVideoVisible = true;
    askRecordingLayout();
}

void VMFloatingVideoMgr::showRealType(int32_t type, bool resetOrigin)
{
    if (type == kVMFloatingVideoTypeUserList) {
        showUserListWindow(resetOrigin);
        return;
    }
    auto strip = userList();
    if (m_displayingVideoType == kVMFloatingVideoTypeUserList && strip)
        strip->hideVideos(true);
    if (type == kVMFloatingVideoTypeMinimal)
        showMinimalWindow(resetOrigin);
    else
        showSingleWindow(type, resetOrigin);
}

// The single video small or large, or the talking line.
void VMFloatingVideoMgr::showSingleWindow(int32_t type, bool resetOrigin)
{
    // The local shared pointer keeps the window alive through these calls even if one of them
    // leads to cleanup.
    auto window = m_floatingVideoWindow;
    if (!window)
        return;
    if (type == kVMFloatingVideoTypeSingleSmall) {
        window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
        // Only the small video goes back to its first place; the large one and the talking line
        // leave resetOrigin unused.
        if (resetOrigin)
            window->onFrameChanged(floatingLayoutRect(&VPConfLayoutMgr::getFloatingViewRect));
    } else if (type == kVMFloatingVideoTypeSingleLarge) {
        window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleLarge);
    } else if (type == kVMFloatingVideoTypeTalking) {
        window->resetDisplayingMode(kVMFloatingVideoDisplayingTalking);
    }
    // Passing false shows the window. It comes last so that the window appears with its mode and
    // frame already set.
    window->hideWindow(false);
}

void VMFloatingVideoMgr::showMinimalWindow(bool resetOrigin)
{
    auto window = m_floatingVideoWindow;
    if (!window)
        return;
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
    if (resetOrigin)
        window->onFrameChanged(floatingLayoutRect(&VPConfLayoutMgr::getFloatingActiveSpeakerViewRect));
    window->hideWindow(false);
}

void VMFloatingVideoMgr::showUserListWindow(bool resetOrigin)
{
    if (auto window = m_floatingVideoWindow) {
        window->resetDisplayingMode(kVMFloatingVideoDisplayingList);
        if (resetOrigin)
            window->onFrameChanged(floatingLayoutRect(&VPConfLayoutMgr::getUserListRect));
        window->hideWindow(false);
    }
    // The strip is told to show its videos even when there is no floating window.
    if (auto strip = userList())
        strip->hideVideos(false);
}

void VMFloatingVideoMgr::recoverCurrentWindow()
{
    // Neither of these types names a video to return to, so the strip becomes the default. A last
    // type of 2 stays 2, while 5 becomes 4, unless the meeting still needs the talking line, which
    // sets it back to 5.
    if (m_displayingVideoType == kVMFloatingVideoTypeNone || m_displayingVideoType == kVMFloatingVideoTypeTalking)
        m_displayingVideoType = kVMFloatingVideoTypeUserList;
    if (needShowTalkingView())
        m_displayingVideoType = kVMFloatingVideoTypeTalking;
    showWindowType(m_displayingVideoType, false);
}

// The talking line stays up; the type is kept for recoverCurrentWindow.
void VMFloatingVideoMgr::hideCurrentWindow()
{
    if (needShowTalkingView())
        return;
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->hideWindow(true);
    askRecordingLayout();
    m_isFloatingVideoVisible = false;
}

void VMFloatingVideoMgr::startFloatingVideos()
{
    // Only two of the conditions are tested here; showWindowType applies the full check on the way
    // through recoverCurrentWindow.
    if (!floatingAllDisabled() && !floatingSplitViewShown()) {
        recoverCurrentWindow();
        return;
    }
    hideCurrentWindow();
    if (auto strip = userList())
        strip->stopShowingVideoList();
}

void VMFloatingVideoMgr::updateFloatingModeStatus()
{
    // Compares the present state with the wanted one: leave, enter, or refresh when both hold,
    // since the type the meeting allows may have changed in the meantime. When neither holds,
    // nothing happens.
    const bool in = isInFloatingModeNow();
    const bool want = shouldEnterFloatingMode();
    if (in && !want) {
        hideCurrentWindow();
        if (auto strip = userList())
            strip->stopShowingVideoList();
    } else if (want && !in) {
        recoverCurrentWindow();
    } else if (want && in) {
        updateCurrentWindowStyle();
    }
}

void VMFloatingVideoMgr::updateCurrentWindowStyle()
{
    // Sending the current type through showWindowType maps it again to what the meeting now
    // allows, and false keeps the window where it is.
    if (m_displayingVideoType != kVMFloatingVideoTypeNone)
        showWindowType(m_displayingVideoType, false);
}

// Makes none of showWindowType's checks and leaves visibility and position alone. Mode and type
// have to name the same content, since the type decides what recoverCurrentWindow brings back.
void VMFloatingVideoMgr::toggleWindowMode(int32_t mode, int32_t type)
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->resetDisplayingMode(mode);
    m_displayingVideoType = type;
}

void VMFloatingVideoMgr::askRecordingLayout() const
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

// ---- The control bar ------------------------------------------------------------------------------------------

void VMFloatingVideoMgr::onFloatingToggleMinimize() { toggleWindowMode(kVMFloatingVideoDisplayingSpeaker, kVMFloatingVideoTypeMinimal); }

void VMFloatingVideoMgr::onFloatingToggleSingle()
{
    // A plain single request means the small size, with the same mode and type as
    // onFloatingToggleSingleSmall.
    toggleWindowMode(kVMFloatingVideoDisplayingSingleSmall, kVMFloatingVideoTypeSingleSmall);
}

void VMFloatingVideoMgr::onFloatingToggleSingleSmall()
{
    toggleWindowMode(kVMFloatingVideoDisplayingSingleSmall, kVMFloatingVideoTypeSingleSmall);
}

void VMFloatingVideoMgr::onFloatingToggleSingleLarge()
{
    toggleWindowMode(kVMFloatingVideoDisplayingSingleLarge, kVMFloatingVideoTypeSingleLarge);
}

void VMFloatingVideoMgr::onFloatingToggleUserList() { toggleWindowMode(kVMFloatingVideoDisplayingList, kVMFloatingVideoTypeUserList); }
