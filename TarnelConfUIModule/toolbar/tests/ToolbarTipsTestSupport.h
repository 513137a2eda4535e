#pragma once

// The tips of the meeting's toolbar in a ready meeting.

#include <memory>
#include <string>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareEventSink.h"
#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimShare.h"
#include "sim/SimConfStatus.h"
#include "toolbar/tips/VPConfTipView.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {

// The tips manager of the meeting's own toolbar, in a ready meeting whose
// window is 800 x 600 at (100, 100) on one 1440 x 900 screen (visible frame
// (0, 25, 1440, 850)), with nothing spoken yet.
class ToolbarTipsTest : public ToolbarActionTest {
protected:
    void beforeReady() override { ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25, 25 } }); }
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        if (HasFatalFailure())
            return;
        window->setFrame(ui::Rect(100, 100, 800, 600), true);
        VMSpeecher::clearSpokenStrings();
        ASSERT_TRUE(shownTips().empty()) << "the meeting starts without tips";
    }

    static VPConfToolbarTipsMgr& tips() { return *managers::tipsMgr(); }
    static VPConfToolbarController& controller() { return *managers::toolbarController(); }
    static bool toolbarShows() { return !managers::toolbarController()->view()->isHidden(); }
    // The local user becomes the meeting's host, or stops being it.
    void beHost(bool host)
    {
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, host);
        me().info().host = host;
    }
    // The user sends a share of the screen the meeting window is on, without
    // the meeting's own windows in it: the floating toolbar carries the
    // meeting from now on.
    void sendShareWithoutMeetingWindows()
    {
        managers::sharingSendingController()->startShareWithWindowID(0, ui::Screen::screens().front()->displayId(), 2, false);
        confApp().share().setShareStatus(2);
        confApp().share().eventSink()->OnStartSendShare();
        ASSERT_TRUE(floatingToolbar()) << "the floating toolbar comes with the share";
    }
    static std::shared_ptr<VMFitToolbarWindow> floatingToolbar()
    {
        auto fit = managers::getFitMgr();
        return fit ? fit->fitToolbarWindow() : nullptr;
    }
    static bool floatingToolbarShows() { return managers::getFitMgr()->isToolbarShowing(); }
    // Time passes until the floating toolbar, shown when the share starts,
    // has slid away by itself.
    void letFloatingToolbarSlideAway()
    {
        advance(VMFitMgr::kSlideInDelay + 2 * VMFitMgr::kAnimationDuration);
        ASSERT_FALSE(floatingToolbarShows()) << "the floating toolbar slid away";
    }
    // A button of the floating toolbar, by the meeting toolbar's tag for the
    // same control.
    static std::shared_ptr<VMButton> floatingButton(long tag)
    {
        auto window = floatingToolbar();
        return window ? std::dynamic_pointer_cast<VMButton>(window->contentView()->viewWithTag(tag)) : nullptr;
    }
    // The participants list open in its own floating window (not its default
    // place, which shows no list yet: a test that calls this says so in its
    // name).
    void openParticipantsFloating()
    {
        confApp().options().popupParticipantWindow = true;
        managers::mainUIMgr()->openParticipantPanel();
        ASSERT_TRUE(managers::plistMgr()->isPlistViewShowing());
    }
    // A button drawn in the flash colours.
    static bool flashes(const std::shared_ptr<VMButton>& button) { return button && button->backgroundColor() != nullptr; }
    // The middle of a toolbar button's frame on the screen, where its tips point.
    static double middleX(const ui::Rect& frame) { return frame.origin.x + frame.size.width / 2; }

    // The tip windows shown as children of the meeting window.
    std::vector<std::shared_ptr<VMTipWindow>> shownTips() const
    {
        std::vector<std::shared_ptr<VMTipWindow>> shown;
        for (const auto& child : window->childWindows())
            if (auto tip = std::dynamic_pointer_cast<VMTipWindow>(child); tip && tip->isVisible())
                shown.push_back(tip);
        return shown;
    }
    static std::string textOf(const std::shared_ptr<VMTipWindow>& tip)
    {
        auto view = tip ? std::dynamic_pointer_cast<VPConfTipView>(tip->view()) : nullptr;
        return view ? view->textField()->stringValue() : std::string();
    }
    // The shown tip whose text is the localized `key`; null when none.
    std::shared_ptr<VMTipWindow> shownTip(const std::string& key) const
    {
        const std::string text = VPBundleHelper::localizedString(key);
        for (const auto& tip : shownTips())
            if (textOf(tip) == text)
                return tip;
        return nullptr;
    }
    // An indicator tip window of that tag with an empty content.
    static std::shared_ptr<VMTipWindow> indicatorWindow(long tag, int side = 3)
    {
        auto made = VMTipWindow::create(ui::View::create(ui::Rect(0, 0, 40, 20)), ui::Point(), nullptr, side, 5);
        made->setTag(tag);
        return made;
    }
};

// The tips of a ready meeting whose local user is its host.
class ToolbarHostTipsTest : public ToolbarTipsTest {
protected:
    void SetUp() override
    {
        ToolbarTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        beHost(true);
    }
};

} // namespace confui::test
