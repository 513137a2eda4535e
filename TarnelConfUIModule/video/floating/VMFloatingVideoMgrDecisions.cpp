// Whether floating video is wanted now, whether the talking line takes the
// place of the video, and which type is shown for a requested one: each
// reads the meeting's facts once and decides on them.
#include "video/floating/VMFloatingMeetingFacts.h"
#include "video/floating/VMFloatingVideoMgr.h"

bool VMFloatingVideoMgr::shouldEnterFloatingMode() const { return VMFloatingMeetingFacts::ofMeeting().wantsFloating(); }

bool VMFloatingVideoMgr::needShowTalkingView() const { return VMFloatingMeetingFacts::ofMeeting().wantsTalkingLine(); }

int32_t VMFloatingVideoMgr::realTypeFor(int32_t type) const { return VMFloatingMeetingFacts::ofMeeting().typeFor(type); }
