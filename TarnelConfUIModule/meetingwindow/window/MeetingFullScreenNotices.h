#pragma once

#include <memory>
#include <string>

#include "ui/Forward.h"

namespace ui {
class Screen;
}
class VPConfToolbarTipsMgr;

// What every meeting window says around its full screen: the bridge event
// that tells the pre-meeting module, and the tip on how to leave.
namespace meetingFullScreen {

// Bridge event 9, subtype 10 while entering and 11 once left.
void tellPreMeetingModule(bool entering);
std::string exitTip();
// The tip in "Lucida Grande" 22 (the system font when missing) on `screen`.
void showExitTip(VPConfToolbarTipsMgr* tips, const std::shared_ptr<ui::Screen>& screen);
void closeExitTip(VPConfToolbarTipsMgr* tips);

} // namespace meetingFullScreen
