// The strip's breakout waiting notice and its show-self-view button.
#include "core/MeetingManagers.h"
#include "toolbar/VPConfButtonContainer.h"

#include "VCommonUI/VMAccessibilityTipView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "toolbar/VMComImageButton.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"

// ---- Breakout waiting notice ----

void VPConfButtonContainer::showBOAttendeeUnassignView()
{
    // The notice is created once; later calls only make it visible again.
    if (!viewWithTag(kBOUnassignTag)) {
        auto notice = VMAccessibilityTipView::create(
            VPBundleHelper::localizedString("The host has opened Breakout Rooms. Please wait to be assigned."), std::nullopt, bounds());
        // Nothing has been added at this point, so the next call tries to create the notice again.
        if (!notice)
            return;
        notice->setTag(kBOUnassignTag);
        notice->setShowCloseButton(true);
        // The strip holds the notice and the notice holds this action, so a strong pointer here
        // would keep both alive in a cycle.
        std::weak_ptr<VPConfButtonContainer> weak = self<VPConfButtonContainer>();
        notice->setCloseAction([weak] {
            if (auto strip = weak.lock())
                strip->hideBOAttendeeUnassignView();
        });
        addSubview(notice);
    }
    setElementVisible(kBOUnassignTag, true, true);
}

void VPConfButtonContainer::hideBOAttendeeUnassignView() { setElementVisible(kBOUnassignTag, false, false); }

// ---- Show self view ----

bool VPConfButtonContainer::shouldShowSelfViewButton() const
{
    // Without a helper the answer is no, since none of the conditions can be checked. A missing
    // main UI manager or quick start helper merely skips its own condition.
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    if (!helper || (main && main->isWallViewMode()) || helper->isViewOnly() || helper->isShowMySelfVideo())
        return false;
    // Only a count of exactly 2 rules the button out; 1 or 3 go on to the quick start check.
    if (helper->getUserCount() == 2)
        return false;
    auto quickStart = managers::quickStartHelper();
    return !(quickStart && quickStart->isAble2ShowContentQS());
}

void VPConfButtonContainer::addShowSelfView()
{
    // The width of 125 is provisional; widthToFit replaces it at the end.
    auto button = VMComImageButton::create(ui::Rect(0, 0, 125, 27));
    button->setTag(kShowSelfViewTag);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(4);
    button->setNormalBackgroundColor(VMColor::colorWithRGBString("39394D99"));
    button->setHoverBackgroundColor(ui::Color::colorWithDeviceRed(0.4, 0.4, 0.4, 1));
    // About 0.27 white, so a press looks darker than the 0.4 grey of hovering.
    button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(68.0 / 255.0, 1));
    button->setNormalTitleColor(ui::Color::colorWithDeviceWhite(222.0 / 255.0, 1));
    button->setPressTitleColor(ui::Color::whiteColor());
    button->setNormalImage(VPConfImageHelper::getConfImage("icon_topbar_showMyself_normal"));
    button->setImagePosition(ui::ImagePosition::ImageLeft);
    button->setRightMargin(6);
    const std::string title = VPBundleHelper::localizedString("LN_Show_Self_View_40266");
    button->setTitle(title);
    button->setToolTip(title);
    ui::bindAction(button, self<VPConfButtonContainer>(), &VPConfButtonContainer::onSwitchShowMyselfView, "onSwitchShowMyselfView:");
    addSubview(button);
    // Runs after the title, image and right margin are set, because the width depends on them.
    button->widthToFit();
}

void VPConfButtonContainer::updateShowSelfView()
{
    // The button is added even when it is not wanted yet; the next call then decides whether it is
    // seen.
    if (!viewWithTag(kShowSelfViewTag))
        addShowSelfView();
    setElementVisible(kShowSelfViewTag, shouldShowSelfViewButton(), true);
}

void VPConfButtonContainer::onSwitchShowMyselfView()
{
    // Only the video setting is toggled here; whether the button stays is decided in
    // updateShowSelfView.
    if (auto video = managers::confVideoMgr())
        video->toggleShowOrNotMyVideo();
}
