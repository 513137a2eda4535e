/*
 * Turns the sending controller's requests into calls on the share interface, which is fetched anew
 * for each call. Starting and choosing what to capture are separate steps, and a failure in either
 * one stops the share; a failed start shows an alert, while a refused target is announced by
 * notification.
 */
#include "sharing/sending/VPSharingSendingHelper.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorShareAPI.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfEventHandler.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMShareMgr.h"

namespace {

constexpr int32_t kHelperStatusStarting = 1;
constexpr int32_t kHelperStatusSending = 2;
constexpr int64_t kHelperTypeWindow = 1;
constexpr int64_t kHelperTypeScreen = 2;
constexpr int64_t kHelperTypeCamera = 5;
constexpr const char* kStartFailedFormat = "Screen sharing has failed to start. Please try again later.\n\nError Code: %d";

void stopCameraShareUnless(int64_t sharingType)
{
    if (sharingType == kHelperTypeCamera)
        return;
    if (auto hub = managers::shareMgr())
        hub->stopShareCamera();
}

} // namespace

std::shared_ptr<VPSharingSendingHelper> VPSharingSendingHelper::create()
{
    return std::shared_ptr<VPSharingSendingHelper>(new VPSharingSendingHelper());
}

void VPSharingSendingHelper::startSharing()
{
    auto* share = VMConfHelper::getShareApi();
    if (!share)
        return;
    const int32_t status = share->GetShareStatus();
    // A share already starting or being sent isn't started twice; observers are notified of it
    // instead.
    if (status == kHelperStatusStarting || status == kHelperStatusSending) {
        VPConfEventHandler::notifyObject(kNotiUserActiveShare, base::Value());
        return;
    }
    // Nonzero means the start was accepted, so the rest handles failure only.
    if (share->StartShare(0) != 0)
        return;
    // Read before StopShare(), so that the code shown belongs to the failed start.
    const int32_t error = share->GetLastError();
    const std::string format = VPBundleHelper::localizedString(kStartFailedFormat);
    const std::string text = format.empty() ? std::string() : fillPlaceholders(format, { std::to_string(error) });
    share->StopShare();
    if (auto alerts = managers::alertManager())
        alerts->showNormalAlertWithString(text);
}

void VPSharingSendingHelper::setCaptureWindowID(int64_t windowId, int64_t displayId, int64_t sharingType, bool isRestartAnnotaiton)
{
    auto* share = VMConfHelper::getShareApi();
    if (!share)
        return;
    // With window 42 and display 1, type 2 captures 1, type 1 captures 42 and type 5 passes 0.
    const int64_t target = sharingType == kHelperTypeScreen ? displayId : sharingType == kHelperTypeWindow ? windowId : 0;
    if (share->SetCaptureTarget(sharingType, target, isRestartAnnotaiton) == 0) {
        share->StopShare();
        VPConfEventHandler::notifyObject(kNotiStartShareFailed, base::Value());
    }
    // Runs even after a refused target, so a camera share ends then too, unless the type is
    // camera.
    stopCameraShareUnless(sharingType);
}

void VPSharingSendingHelper::stopSharing()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->StopShare();
}
