// The two-person click-to-switch mode and the pin type it depends on.
#include "video/VMPinVideoMgr.h"

#include "audio/VMRecordMgr.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

// Pin types: none, the two-person switch, the focus window, the videos.
constexpr int32_t kPinTypeNone = 0;
constexpr int32_t kPinTypeTwoPersons = 1;
constexpr int32_t kPinTypeFocus = 2;
constexpr int32_t kPinTypeVideoWindow = 3;

// False also when there is no UI manager, so callers then follow the single-window rules.
bool isDualModeOn()
{
    auto manager = managers::uiMgr();
    return manager && manager->isDualMode();
}

bool isAnyGalleryShowing()
{
    auto main = managers::mainUIMgr();
    auto aux = managers::auxUIMgr();
    return (main && main->isWallViewMode()) || (aux && aux->isInWallVideo4SendingSharing());
}

} // namespace

void VMPinVideoMgr::calcDoubleClickToSwitchStatus()
{
    auto* api = videoApi();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the video API or the helper the flag keeps its last value; it is not cleared.
    if (!api || !helper)
        return;
    const int32_t count = participantCount();
    // A view-only user who counts one participant is treated as a two-person meeting here, while
    // clickToSwitch and canDoubleClickToSwitch insist on a count of exactly 2.
    const bool twoPersons = count == 2 || (count == 1 && helper->isViewOnly());
    m_bIsClick2SwitchMode = twoPersons && api->HasLockedUser() && api->IsUserLocked(helper->getMyUserID());
}

void VMPinVideoMgr::clickToSwitch(bool reset)
{
    const bool before = m_bIsClick2SwitchMode;
    // Leaving the mode has no precondition, so it works even after the meeting has grown past two
    // people or pinning is no longer possible.
    if (reset)
        m_bIsClick2SwitchMode = false;
    else if (canPinVideo() && participantCount() == 2)
        m_bIsClick2SwitchMode = !m_bIsClick2SwitchMode;
    // Only a real change triggers the refresh; a reset while the mode is already off costs
    // nothing.
    if (m_bIsClick2SwitchMode != before)
        refreshAfterSwitch();
}

// The strip and the recording layout follow the swapped videos.
void VMPinVideoMgr::refreshAfterSwitch()
{
    if (auto strip = managers::thumbnailController()) {
        strip->updateFloatVideoUser();
        strip->updateVideoUsers();
    }
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

bool VMPinVideoMgr::canDoubleClickToSwitch() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || participantCount() != 2 || helper->amISpotlightSelf() || !canPinVideo())
        return false;
    if (calcPinType() == kPinTypeNone || isAnyGalleryShowing())
        return false;
    // With one window, sharing in either direction rules the switch out; dual mode has already
    // passed the pin type test above.
    return isDualModeOn() || (!helper->isReceivingSharing2MainWnd() && !helper->isSendingSharing());
}

int32_t VMPinVideoMgr::calcPinType() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const int32_t count = participantCount();
    // This guard also covers dualModePinType and singleWindowPinType, which use the helper without
    // testing it, so call them only from behind it.
    if (!videoApi() || !helper || count < 2 || helper->isLeadMode())
        return kPinTypeNone;
    const int32_t floating = isThumbnailStripFloating() ? kPinTypeFocus : kPinTypeNone;
    return isDualModeOn() ? dualModePinType(floating) : singleWindowPinType(count, floating);
}

// While sending a share: 3, or `floating` if the second window receives one. Otherwise: both
// windows receiving gives `floating`, the main window alone gives 3, and the second alone or
// neither gives 2.
int32_t VMPinVideoMgr::dualModePinType(int32_t floating) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool main = helper->isReceivingSharing2MainWnd();
    const bool aux = helper->isReceivingSharing2AuxWnd();
    if (helper->isSendingSharing())
        return aux ? floating : kPinTypeVideoWindow;
    if (main && aux)
        return floating;
    return main ? kPinTypeVideoWindow : kPinTypeFocus;
}

// Two people get 1 without sharing and 0 with it, floating strip or not. Three or more get 2
// without sharing; with it, 2 if the strip floats, else 0.
int32_t VMPinVideoMgr::singleWindowPinType(int32_t count, int32_t floating) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool quiet = !helper->isReceivingSharing2MainWnd() && !helper->isSendingSharing();
    if (count == 2)
        return quiet ? kPinTypeTwoPersons : kPinTypeNone;
    return quiet ? kPinTypeFocus : floating;
}

uint32_t VMPinVideoMgr::getRealThumbnailVideoUserId(uint32_t userId) const
{
    auto* api = videoApi();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!api || !helper || participantCount() != 2 || !api->HasLockedUser() || helper->amISpotlightSelf())
        return userId;
    int32_t written = 1;
    const uint32_t pinned = api->GetSelectedUser(written);
    // The id 1 stands for whoever is pinned, and is replaced before the comparison so that it gets
    // swapped too. With me as 10 and the peer as 20: if 20 is pinned, both 1 and 20 give 10; if 10
    // is pinned, both give 20.
    const uint32_t mapped = userId == 1 ? pinned : userId;
    if (mapped != pinned)
        return mapped;
    if (!helper->isMyUserID(pinned))
        return helper->getMyUserID();
    auto* users = VMUserHelper::sharedHelper();
    const uint32_t peer = users ? users->getPeerUserId() : 0;
    // A peer id of 0 means that no peer was found, and the pinned id itself is returned.
    return peer != 0 ? peer : mapped;
}
