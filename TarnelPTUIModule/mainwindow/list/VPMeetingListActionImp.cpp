/*
 * Turns each row action of the meeting list into calls on the shared business adapters, the main
 * window, the pasteboard, the workspace or the recording launcher. The shared objects are looked
 * up at the moment of the action and null-checked, so a missing one drops its step without an
 * error. Both recording actions first pass one common check of the path, which also raises the
 * alert. Copying the invitation is the one action with a delayed second half, held in m_delayed
 * until it runs or cleanup() cancels it.
 */
#include "mainwindow/list/VPMeetingListActionImp.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "mainwindow/VPMainWindowController.h"
#include "ui/Pasteboard.h"
#include "ui/Workspace.h"

namespace {

VPMeetingHelperAdapter* mlActionMeetings() { return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); }

} // namespace

std::shared_ptr<VPMeetingListActionImp> VPMeetingListActionImp::create()
{
    // The constructor is protected, so std::make_shared could not reach it; new works because this
    // is a member.
    return std::shared_ptr<VPMeetingListActionImp>(new VPMeetingListActionImp());
}

void VPMeetingListActionImp::onStartMeeting(int64_t number)
{
    if (VPMeetingHelperAdapter* meetings = mlActionMeetings())
        meetings->startMeeting(number);
}

void VPMeetingListActionImp::onEditMeeting(int64_t number)
{
    VPMeetingHelperAdapter* meetings = mlActionMeetings();
    // Without an adapter or an item the number goes to the main window, as for an ordinary
    // meeting.
    const auto item = meetings ? meetings->getMeetingItemByNO(number) : nullptr;
    if (item && item->isWebinarMeeting()) {
        meetings->editWebinar(number);
        return;
    }
    if (auto main = ptmanagers::mainWindowController())
        main->editMeetingItem(number);
}

void VPMeetingListActionImp::onDeleteMeeting(int64_t number)
{
    if (VPMeetingHelperAdapter* meetings = mlActionMeetings())
        meetings->deleteMeeting(number);
}

void VPMeetingListActionImp::onCopyURL(int64_t number)
{
    VPMeetingHelperAdapter* meetings = mlActionMeetings();
    const auto item = meetings ? meetings->getMeetingItemByNO(number) : nullptr;
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    if (pasteboard) {
        // Clearing does not depend on the item: when there is no invitation text the former
        // contents are gone all the same.
        pasteboard->clearContents();
        if (const auto text = item ? item->getInviteEmailContentWithTime() : std::nullopt)
            pasteboard->setString(*text);
    }
    // The lambda holds a bare this, so the pending call must not outlive the object; cleanup()
    // cancels it through m_delayed.
    m_delayed.afterDelay(kCopiedTipDelay, [this] { showCopyURLNotification(); });
}

void VPMeetingListActionImp::showCopyURLNotification()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->requestPoppingUpTipName(std::nullopt, VPBundleHelper::localizedString("LN_Invitation_CopiedToClipboard_21232"), 0);
}

void VPMeetingListActionImp::onDeleteHistory(int64_t historyID)
{
    if (VPMeetingHelperAdapter* meetings = mlActionMeetings())
        meetings->deleteHistory(historyID);
}

bool VPMeetingListActionImp::recordingExists(const std::optional<std::string>& path)
{
    if (!path || path->empty())
        return false;
    // The error_code overload reports a failed query instead of throwing; such a path counts as
    // not existing and gets the alert.
    std::error_code error;
    if (std::filesystem::exists(*path, error))
        return true;
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(VPBundleHelper::localizedString("This file does not exist."), kMissingFileAlertSeconds, 0);
    return false;
}

void VPMeetingListActionImp::onPlayRecording(const std::optional<std::string>& path)
{
    // Past this check the optional holds a non-empty path, so *path below is valid.
    if (!recordingExists(path))
        return;
    if (PTTranscodeLauncher* launcher = PTTranscodeLauncher::sharedLauncher())
        launcher->launchTranscodeAppWithFileName(*path, true);
}

void VPMeetingListActionImp::onRevealRecording(const std::optional<std::string>& path)
{
    if (!recordingExists(path))
        return;
    std::error_code error;
    // A path that cannot be made absolute leaves error set, and nothing is revealed.
    const std::filesystem::path file = std::filesystem::absolute(*path, error);
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace(); workspace && !error)
        workspace->selectFile(file);
}

void VPMeetingListActionImp::onJoinMeeting(int64_t number)
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // A missing profile and a profile without a name both give an empty user name, and the join
    // still goes ahead.
    const std::string userName = profile ? profile->getUserName().value_or("") : "";
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->joinMeetingByNumber(number, userName);
}
