// What tests read of the meeting's own windows beyond their owners' public faces.
#include "confui/test/MeetingWindowsShown.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VPCCOptionWindow.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "core/MeetingManagers.h"

namespace confui::test {

int32_t joinAudioWindowTab()
{
    auto audio = managers::audioMgr();
    if (!audio || !audio->isAudioInfoWindowVisible())
        return 0;
    return audio->audioInfoWindowController()->getSelectedTab();
}

std::optional<ui::Rect> captionOptionsFrame()
{
    auto captions = managers::closedCaptionMgr();
    if (!captions || !captions->getCCOptionWindowVisible())
        return std::nullopt;
    return captions->ccOptionWindow()->frame();
}

} // namespace confui::test
