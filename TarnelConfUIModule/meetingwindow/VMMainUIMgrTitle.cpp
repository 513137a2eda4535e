// The meeting window's title.
#include "meetingwindow/VMMainUIMgr.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

std::string titleText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// A webinar attendee's title: the meeting ID, and the counts when shown.
std::string attendeeTitle(const VPConfHelper& helper, const std::string& number)
{
    const std::string head = fillPlaceholders(titleText("Vela Meeting ID: %@"), { number });
    if (!helper.needShowAttendeeNumber())
        return head;
    const std::string counts = fillPlaceholders(titleText("Panelist(%d)  Attendee(%d)"),
                                               { std::to_string(helper.getPanelistUserCount()),
                                                 std::to_string(helper.getViewOnlyUserCount()) });
    return head + "     " + counts;
}

std::optional<std::string> breakoutRoomName()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() ? breakout->getMeetingName() : std::nullopt;
}

bool joinedAudioByComputer()
{
    auto audio = managers::audioMgr();
    return audio && audio->isJoinAudioByVoip();
}

bool participantIDsShown()
{
    auto* users = VMUserHelper::sharedHelper();
    return users && users->isEnableParticipantID();
}

} // namespace

std::string VMMainUIMgr::updateAppNamePSO() const { return titleText("Vela"); }

void VMMainUIMgr::updateWindowTitle()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !m_confWindow)
        return;
    const std::string number = StringExtensions::formatMeetingNumber(helper->getMeetingNumber().value_or(""));
    const int32_t minutes = helper->getMeetingDuration();
    const uint32_t attendeeID = helper->getMyAttendeeID();
    if (auto toolbar = toolbarController(); toolbar && toolbar->isToolbarHidden()) {
        m_confWindow->setTitle(titleText("Vela"));
        return;
    }
    std::string title;
    if (helper->isViewOnly()) {
        title = attendeeTitle(*helper, number);
    } else {
        const auto room = breakoutRoomName();
        std::string head = updateAppNamePSO();
        std::string separator = " ";
        if (!joinedAudioByComputer() && participantIDsShown()) {
            head = titleText("Vela") + " " + titleText("Participant ID:") + " " + std::to_string(attendeeID);
            separator = "    ";
        }
        head = updateVelaStringPSO(head, number);
        const std::string meetingID = updateMeetingIDPSO(titleText("Meeting ID") + ": " + number, attendeeID);
        if (minutes != 0) {
            const std::string duration = std::to_string(minutes) + titleText("-Minutes");
            title = (room ? *room + "   " + head + "  " : head + "   ") + duration + "  " + meetingID;
        } else {
            title = (room ? *room + "   " : std::string()) + head + separator + meetingID;
        }
    }
    if (helper->isMeetingLocked())
        title += " (" + titleText("Meeting Locked") + ")";
    m_confWindow->setTitle(updateWindowTitlePSO(title));
}
