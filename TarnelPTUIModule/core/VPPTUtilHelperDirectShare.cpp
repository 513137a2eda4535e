// The utility facade's direct-share requests to a room system.
#include "core/VPPTUtilHelper.h"

#include <algorithm>
#include <charconv>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/TextCompare.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"

namespace {
// The type says which field of the request counts: 5 carries a key and 6 a meeting number, while
// the others leave the key empty and the number 0.
constexpr int32_t kDirectShareWithDetection = 1;
constexpr int32_t kDirectShareWithoutDetection = 2;
constexpr int32_t kDirectShareWithKey = 5;
constexpr int32_t kDirectShareWithMeetingID = 6;
constexpr int32_t kDirectShareCancel = 10;
constexpr int32_t kPresentationNone = 0;
constexpr int32_t kPresentationEnded = 50;
constexpr uint64_t kUltraSonicDisabledBit = 0x2000;
constexpr int32_t kPresentSharingHelpPage = 16;

std::string directShareTextWithoutDashes(std::string_view text)
{
    std::string result(text);
    std::erase(result, '-');
    return result;
}

// The digits as one number; 0 when the text is not a number.
int64_t directShareMeetingNumber(const std::string& digits)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text has to be consumed: "123456789" gives that number, while "12a4" stops at the
    // letter and gives 0. A number too large for 64 bits reports an error and also gives 0.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}
} // namespace

bool VPPTUtilHelper::sendDirectShareRequest(int32_t type, const std::string& key, int64_t meetingNumber)
{
    // The common path of all direct-share requests, cancelling included. NO means either that
    // there is no application interface or that the business layer returned 0; callers cannot tell
    // which.
    ITNPTAppAPI* app = getPTAppApi();
    if (!app)
        return false;
    DirectShareRequest_s request;
    request.type = type;
    request.key = Qor::CStringT<char>(key);
    request.meetingNumber = meetingNumber;
    return app->SendDirectShareRequest(request) != 0;
}

bool VPPTUtilHelper::tryDirectShareWithPresentCode(std::string_view code)
{
    // "ab-12" is sent as "AB12". A text of dashes only becomes empty, and the && then stops before
    // anything is sent.
    const std::string key = base::uppercaseString(directShareTextWithoutDashes(code));
    return !key.empty() && sendDirectShareRequest(kDirectShareWithKey, key, 0);
}

bool VPPTUtilHelper::tryDirectShareWithMeetingID(std::string_view meetingID)
{
    const std::string digits = directShareTextWithoutDashes(meetingID);
    // Only an empty text is held back here. One that is not a number is still sent, with meeting
    // number 0.
    return !digits.empty() && sendDirectShareRequest(kDirectShareWithMeetingID, "", directShareMeetingNumber(digits));
}

bool VPPTUtilHelper::tryDirectShareWithUltraSoundDetect(bool withoutDetection)
{
    // The flag is negative: true selects type 2, without detection, and false type 1.
    return sendDirectShareRequest(withoutDetection ? kDirectShareWithoutDetection : kDirectShareWithDetection, "", 0);
}

bool VPPTUtilHelper::cancelDirectShare() { return sendDirectShareRequest(kDirectShareCancel, "", 0); }

int32_t VPPTUtilHelper::presentationStatus()
{
    ITNPTAppAPI* app = getPTAppApi();
    // A missing interface reads as no presentation, so both status queries below answer NO.
    return app ? app->GetPresentationStatus() : kPresentationNone;
}

bool VPPTUtilHelper::isInPresentSharing()
{
    // The status is read once, so both comparisons judge the same value even if it changes
    // meanwhile. Anything but 0 and 50 counts as sharing, so states before the connection do too.
    const int32_t status = presentationStatus();
    return status != kPresentationNone && status != kPresentationEnded;
}

bool VPPTUtilHelper::isInPresentSharing_connectedToConf()
{
    const int32_t status = presentationStatus();
    // A narrower test than isInPresentSharing: 20 and 21 satisfy both, while a status of 10
    // satisfies only the other one.
    return status == 20 || status == 21;
}

std::string VPPTUtilHelper::getDirectSharingRoomName()
{
    ITNPTAppAPI* app = getPTAppApi();
    return app ? app->GetDirectShareRoomName().str() : std::string();
}

bool VPPTUtilHelper::IsUltraSonicDisabled()
{
    ITNPTAppAPI* app = getPTAppApi();
    ITTNPTUserProfile* profile = app ? app->GetUserProfile() : nullptr;
    // One bit of the user's option word. Without a profile the answer is NO, meaning not disabled.
    return profile && (profile->GetUserOptions() & kUltraSonicDisabledBit) != 0;
}

void VPPTUtilHelper::showPresentSharingHelp()
{
    if (ITNPTAppAPI* app = getPTAppApi())
        app->NavWebWithDefaultBrowser(kPresentSharingHelpPage, "");
}

// The partner editions have no room systems to share to; the Dravix edition
// has none on premises.
bool VPPTUtilHelper::isDirectShare2MREnabled()
{
    if (VMProductBuildMgr::isBuildForCorvaneMeeting() || VMProductBuildMgr::isBuildForCorvaneMeetingDev()
        || VMProductBuildMgr::isBuildForPardow() || VMProductBuildMgr::isBuildForHarrowbyMeetingRoom()
        || VMProductBuildMgr::isBuildForFenwix() || VMProductBuildMgr::isBuildForBrisan()
        || VMProductBuildMgr::isBuildForMerrin() || VMProductBuildMgr::isBuildForOX())
        return false;
    // The on-premises setting is read only in the Dravix build; other editions that get this far
    // answer YES even on premises.
    return !(VMProductBuildMgr::isBuildForDravix() && isOnPremVersion());
}
