/*
 * Sends the pre-meeting module its full-screen event and shows or closes the tip on leaving.
 * Nothing is kept here, and without a bridge or tips manager the calls do nothing.
 */
#include "meetingwindow/window/MeetingFullScreenNotices.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"

namespace meetingFullScreen {

namespace {
constexpr int32_t kFullScreenBridgeEvent = 9;
constexpr int32_t kEnteringFullScreen = 10;
constexpr int32_t kLeftFullScreen = 11;
} // namespace

void tellPreMeetingModule(bool entering)
{
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kFullScreenBridgeEvent, entering ? kEnteringFullScreen : kLeftFullScreen);
}

// Showing and closing both take the text from here, because the tip is closed by its string;
// different wording would leave it open.
std::string exitTip() { return VPBundleHelper::localizedString("Press ESC or double-click to exit full screen mode"); }

void showExitTip(VPConfToolbarTipsMgr* tips, const std::shared_ptr<ui::Screen>& screen)
{
    if (tips)
        tips->showWithTip(exitTip(), ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), screen);
}

void closeExitTip(VPConfToolbarTipsMgr* tips)
{
    if (tips)
        tips->closeTipWithString(exitTip());
}

} // namespace meetingFullScreen
