/*
 * Answers small questions for the two sharing bars by asking the meeting's managers at the moment
 * of the call, and builds the fonts, colours and menus they share. No state is kept here, so a
 * result holds only for that moment. A missing manager turns a yes-or-no question into false and
 * an action into nothing, which lets the bars call these functions while the meeting is being set
 * up or torn down.
 */
#include "sharing/fitbar/FitBarQueries.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"

namespace fitbar {

ui::FontRef barFont(double size)
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // Without a helper the version is unknown and the older font name is tried.
    const bool newer = helper && helper->getSystemVersion() >= 10;
    if (auto font = ui::Font::fontWithName(newer ? "helvetica neue" : "lucida grande", size))
        return font;
    return ui::Font::systemFontOfSize(size);
}

ui::ColorRef calibrated(double red, double green, double blue)
{
    // Scales 0-255 components to 0-1, so 51 becomes 0.2, with full opacity. The same numbers
    // passed to srgb() are read in another colour space and can look different.
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1.0);
}

ui::ColorRef srgb(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1.0);
}

ui::ImageRef image(std::string_view name) { return VPConfImageHelper::getConfImage(name); }

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

void applyTipLook(VMTipWindow& tip, double arrowHeight)
{
    tip.setBorderColor(ui::Color::whiteColor());
    tip.setViewBackgroundColor(ui::Color::colorWithDeviceRed(0.133726, 0.133752, 0.13372, 0.75));
    tip.setViewMargin(15);
    tip.setBorderWidth(2);
    tip.setCornerRadius(8);
    tip.setHasArrow(true);
    tip.setDrawsRoundCornerBesizeArrow(true);
    tip.setArrowBaseWidth(25);
    tip.setArrowHeight(arrowHeight);
}

std::string shortName(const std::string& name)
{
    // A formatter result without a value becomes an empty string, so callers need no check.
    return StringExtensions::formatByEllipsis(name).value_or(std::string());
}

bool isOwnWindowMode()
{
    auto share = managers::shareMgr();
    return share && share->isEnableShareVelaWindows();
}

bool mySharesSupportAnnotation()
{
    auto share = managers::shareMgr();
    return share && share->isSenderSupportAnnotation(sharehub::myUserId());
}

bool canOptimizeShareForVideo()
{
    auto share = managers::shareMgr();
    auto sending = managers::sharingSendingController();
    // Without a sending controller the type is -1, which matches none of the accepted types and
    // makes the answer false.
    const int64_t type = sending ? sending->getShareType() : -1;
    return share && share->getShareSettingType() != 3 && (type == 1 || type == 2 || type == 4 || type == 7);
}

bool isDualMode()
{
    auto ui = managers::uiMgr();
    return ui && ui->isDualMode();
}

VMMenuRef makeBarMenu()
{
    auto menu = VMMenu::create();
    // The style is set before the menu is handed out, so the bar does not show it with the default
    // one.
    if (auto menuWindow = menu ? menu->window() : nullptr)
        menuWindow->setStyleMask(ui::WindowStyle::NonactivatingPanel);
    return menu;
}

void logFitAction(const char* action)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->logClientAction(std::string("FIT"), std::string(action), std::string());
}

bool isMouseDown(const ui::Event& event)
{
    const auto type = event.type();
    return type == ui::EventType::LeftMouseDown || type == ui::EventType::RightMouseDown || type == ui::EventType::OtherMouseDown;
}

ui::Rect droppedBy(ui::Rect rect, double drop)
{
    // The y axis points up, so moving down subtracts: y 500 with a drop of 30 gives 470. A
    // negative drop would raise the rectangle.
    rect.origin.y -= drop;
    return rect;
}

void toggleVideoPanel()
{
    if (auto video = managers::confVideoMgr()) {
        // The current mode decides the direction, so two calls in a row restore the panel.
        if (video->isProjectMode())
            video->disableProjectMode();
        else
            video->enableProjectMode();
    }
    // Runs after the mode has changed, and also when there is no video manager.
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

} // namespace fitbar
