/*
 * Starts and stops sharing of the computer's sound and shows the user what has changed. The start,
 * stop and request methods just pass the call to the share interface and touch no UI. The on...
 * handlers do the visible part: they attach or detach a status bar, refresh the participant list
 * and speak a message. Each manager is looked up at the moment of use and may be null, in which
 * case that step is skipped and the others still run.
 */
#include "sharing/VMShareAudioMgr.h"

#include <string>

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorShareAPI.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"

namespace {

constexpr int32_t kViewingAudioBar = 3;

// Without the meeting helper the line is dropped.
void writeShareAudioLog(const std::string& line)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("UI", line);
}

void speakLocalized(const std::string& key) { VMSpeecher::speakStringWithSynthesizer(VPBundleHelper::localizedString(key)); }

// The list refreshes the row of `userId`.
void refreshPanelistRow(uint32_t userId)
{
    if (auto list = managers::plistMgr())
        list->updatePanelistItemUI(userId);
}

// Gives 0 when there is no meeting helper.
uint32_t ownUserId()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getMyUserID() : 0;
}

} // namespace

std::shared_ptr<VMShareAudioMgr> VMShareAudioMgr::create() { return std::shared_ptr<VMShareAudioMgr>(new VMShareAudioMgr()); }

void VMShareAudioMgr::startPureComputerAudioShare()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->StartPureComputerAudioShare();
}

void VMShareAudioMgr::stopPureComputerAudioShare()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->StopPureComputerAudioShare();
}

// Unlike the stop above, this names a user, whose sound share is asked to end.
void VMShareAudioMgr::requestStopPureComputerAudioShare(uint32_t userId)
{
    if (auto* share = VMConfHelper::getShareApi())
        share->RequestStopPureComputerAudioShare(userId);
}

void VMShareAudioMgr::onStartSendPureComputerAudio()
{
    writeShareAudioLog("start send computer audio");
    if (auto bar = getSharingAudioFitBar())
        bar->attachStatusWnd();
    // The local user's own row is refreshed, since this handler reports the local share and gets
    // no user id.
    refreshPanelistRow(ownUserId());
    speakLocalized("LN_Accessibility_You_Start_Audio_Share_21795");
}

void VMShareAudioMgr::onStopSendPureComputerAudio()
{
    writeShareAudioLog("stop send computer audio");
    if (auto bar = getSharingAudioFitBar())
        bar->detachStatusWnd();
    refreshPanelistRow(ownUserId());
    speakLocalized("LN_Accessibility_You_Stop_Audio_Share_21795");
}

void VMShareAudioMgr::onStartViewPureComputerAudio(uint32_t userId) { viewedSoundChanged(userId, true); }

void VMShareAudioMgr::onStopViewPureComputerAudio(uint32_t userId) { viewedSoundChanged(userId, false); }

// A view-only attendee is told nothing of another's computer sound.
void VMShareAudioMgr::viewedSoundChanged(uint32_t userId, bool started)
{
    // A missing helper counts like view-only, so neither bar, list nor speech is touched.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || helper->isViewOnly())
        return;
    if (auto bar = getViewingAuidoFitBar())
        started ? bar->attachStatusWnd() : bar->detachStatusWnd();
    if (auto list = managers::plistMgr())
        list->userShareAudioChangedById(userId);
    auto* users = VMUserHelper::sharedHelper();
    const auto name = users ? users->getUserNameById(userId) : std::nullopt;
    // The bar and the list are already up to date here; an unknown or empty name costs just the
    // spoken message.
    if (!name || name->empty())
        return;
    const std::string format = VPBundleHelper::localizedString(started ? "LN_Accessibility_Someone_Start_Aduio_Share_21795"
                                                                        : "LN_Accessibility_Someone_Stop_Aduio_Share_21795");
    // The name fills the placeholder of the localized sentence, so translations can put it where
    // their grammar needs it.
    VMSpeecher::speakStringWithSynthesizer(fillPlaceholders(format, { *name }));
}

std::shared_ptr<VMFitBar> VMShareAudioMgr::getSharingAudioFitBar() const
{
    auto bars = managers::fitbarMgr();
    return bars ? bars->getSharingFitBar(managers::confWindow()) : nullptr;
}

// Looks up the bar for the main meeting window, as the sharing one does, but also passes the kind
// of viewing bar.
std::shared_ptr<VMFitBar> VMShareAudioMgr::getViewingAuidoFitBar() const
{
    auto bars = managers::fitbarMgr();
    return bars ? bars->getViewingFitBar(managers::confWindow(), kViewingAudioBar) : nullptr;
}
