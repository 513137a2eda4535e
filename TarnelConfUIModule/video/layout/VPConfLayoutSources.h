#pragma once

// What the layout manager reads of the meeting's present state. Each source
// may be absent (not made yet, or already gone): a question to an absent
// source answers NO, 0, null or the zero rectangle, as the layout rules
// expect, so the formulas run on those zeros.

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace layoutsources {

// The answer of `query` on `object`, or the zero value when it is absent.
template <class T, class R, class... Params, class... Args>
R ask(const T* object, R (T::*query)(Params...) const, Args&&... args)
{
    return object ? (object->*query)(std::forward<Args>(args)...) : R {};
}
template <class T, class R, class... Params, class... Args>
R ask(const std::shared_ptr<T>& object, R (T::*query)(Params...) const, Args&&... args)
{
    return ask(object.get(), query, std::forward<Args>(args)...);
}

inline VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }

// The meeting window manager's full screen.
inline bool isFullScreen() { return ask(managers::mainUIMgr(), &VMMainUIMgr::isFullScreen); }
inline bool isAuxFullScreen() { return ask(managers::auxUIMgr(), &VMAuxUIMgr::isFullScreen); }
inline bool canShowThumbnails() { return ask(confHelper(), &VPConfHelper::canShowThumbnailVideoList); }
// One other participant, no more: the count stops at two.
inline bool hasExactlyOneOtherVideoUser()
{
    auto* helper = confHelper();
    return helper && helper->countVideoUsersWithoutMyselfUpTo(2) == 1;
}
inline bool toolbarAlwaysShows() { return ask(confHelper(), &VPConfHelper::shouldToolbarAlwaysBeShowing); }

inline ui::Rect frameOf(const std::shared_ptr<ui::Screen>& screen) { return screen ? screen->frame() : ui::Rect {}; }
inline ui::Rect visibleFrameOf(const std::shared_ptr<ui::Screen>& screen) { return screen ? screen->visibleFrame() : ui::Rect {}; }
inline ui::Rect frameOf(const ui::WindowRef& window) { return window ? window->frame() : ui::Rect {}; }
inline std::shared_ptr<ui::Screen> screenOf(const ui::WindowRef& window) { return window ? window->screen() : nullptr; }

// x + width, whatever the sign of the width.
inline double rightEdge(const ui::Rect& r) { return r.origin.x + r.size.width; }

// The bounds of the window's content view, its origin at (0, 0).
inline ui::Rect contentBounds(const ui::WindowRef& window)
{
    if (!window)
        return {};
    auto view = window->contentView();
    return view ? ui::Rect({}, view->bounds().size) : ui::Rect {};
}

} // namespace layoutsources
