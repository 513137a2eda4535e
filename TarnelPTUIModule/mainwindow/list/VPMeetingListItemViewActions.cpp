// The meeting list cell's button actions, its mouse tracking and clean-up.
#include "mainwindow/list/VPMeetingListItemView.h"

#include <algorithm>

#include "VCommonUI/VMTableViewAdditions.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "mainwindow/VMHistoryItemAdapter.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/OutsideAddress.h"
#include "ui/Window.h"

namespace {

// The recorded item of the meeting whose cloud flag matches, first found in
// the history's order.
std::shared_ptr<VMHistoryItemAdapter> getCMRMeetingItemById(VPMeetingListHelper& helper, int64_t number, bool isCMR)
{
    // Both the number and the cloud flag must match, so a local and a cloud recording of the same
    // meeting are told apart. Empty entries are skipped, and null means that nothing matched.
    for (const auto& item : helper.getMeetingHistoryArray()) {
        if (item && item->getMeetingNumber() == number && item->isCMR() == isCMR)
            return item;
    }
    return nullptr;
}

// Folds two absences, no history item and an item without paths, into an empty list. The callers
// then need no test of their own: they ask for index 0, which the range check in playRecordingPath
// or revealRecordingPath turns down.
std::vector<std::string> mlHistoryPaths(VPMeetingListHelper& helper, int64_t historyID)
{
    const auto item = helper.getHistoryInfoByNumber(historyID);
    const auto paths = item ? item->getRecordingPath() : std::nullopt;
    return paths ? *paths : std::vector<std::string>();
}

} // namespace

// ---- Meeting buttons ----

void VPMeetingListItemView::onStartMeeting()
{
    const VPMeetingListContentRef record = content();
    VPMeetingListHelper* helper = meetinglist::listHelper();
    if (!record || !helper)
        return;
    // A calendar row is joined rather than started, and it leaves before the phone warning below
    // is considered.
    if (isCalendarRow()) {
        helper->onJoinMeeting(record->numberOfMeeting);
        return;
    }
    // The number is copied and the view held weakly because the dialog may call back after the
    // click has returned. By then the table may have given this view another record or dropped it;
    // the copied number still names the meeting that was clicked, and a view that is gone makes
    // the callback do nothing.
    const base::Value number(record->numberOfMeeting);
    const std::weak_ptr<VPMeetingListItemView> weakView = weakSelf<VPMeetingListItemView>();
    VMSIPWarningDlgController* warning = meetinglist::sipWarningDlgMgr();
    const auto proceed = [weakView, number] {
        if (auto view = weakView.lock())
            view->startMeeting(number);
    };
    // A true answer leaves the start to the callback, so returning here keeps the meeting from
    // being started twice. With a false answer, or no dialog manager, the meeting starts directly.
    if (warning && warning->try2ShowDlgBeforeEnterMeeting(this, proceed, false))
        return;
    helper->onStartMeeting(record->numberOfMeeting);
}

// The second half of onStartMeeting, run from the dialog's callback. It works from the number
// passed in and not from content(), which may have changed since; a value that is not a number is
// ignored.
void VPMeetingListItemView::startMeeting(const base::Value& param)
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    if (helper && param.isNumber())
        helper->onStartMeeting(param.longLongValue());
}

// Edit, delete and copy pass the original meeting number when the record has one, whereas starting
// and joining pass numberOfMeeting itself. Keep the two apart when adding an action.
void VPMeetingListItemView::onEditMeeting()
{
    const VPMeetingListContentRef record = content();
    if (VPMeetingListHelper* helper = meetinglist::listHelper(); helper && record)
        helper->onEditMeeting(record->originalMeetingNumberOrNumberOfMeeting());
}

void VPMeetingListItemView::onDeleteMeeting()
{
    const VPMeetingListContentRef record = content();
    if (VPMeetingListHelper* helper = meetinglist::listHelper(); helper && record)
        helper->showDeleteingItemConfirmWindow(record->originalMeetingNumberOrNumberOfMeeting(), VPMeetingListHelper::kDeleteMeeting);
}

void VPMeetingListItemView::onCopyURL()
{
    const VPMeetingListContentRef record = content();
    if (VPMeetingListHelper* helper = meetinglist::listHelper(); helper && record)
        helper->onCopyURL(record->originalMeetingNumberOrNumberOfMeeting());
}

// The order matters: the choice is stored first, because the last call reads it back through
// mlAlwaysUsePMI to decide whether Start is hidden. Run earlier, it would show the buttons for the
// old setting. The notification goes out even when there was no helper or check box to store from.
void VPMeetingListItemView::onAlwaysUsePMI()
{
    const auto check = m_outlets.alwaysUsePMI.lock();
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper(); util && check)
        util->enableAlwaysUsePMI4Meeting(check->state() == ui::ControlState::On);
    VPPTSinkEventHandler::asynNotifyObject(kAlwaysUsePMIUpdatedNotification, base::Value());
    updateMeetingButtonsByPMISettingsUpdate();
}

// ---- Recording buttons ----

void VPMeetingListItemView::onHistoryDelete()
{
    // Recordings are identified by numberOfMeeting, the same key mlHistoryPaths looks up, and not
    // by the original number that the meeting buttons use. The last argument tells the shared
    // confirmation window that a recording is being deleted.
    const VPMeetingListContentRef record = content();
    if (VPMeetingListHelper* helper = meetinglist::listHelper(); helper && record)
        helper->showDeleteingItemConfirmWindow(record->numberOfMeeting, VPMeetingListHelper::kDeleteRecording);
}

// Index counts from 0, and anything outside the list is ignored: with two paths 0 and 1 play,
// while -1 and 2 do nothing. An empty list refuses even the 0 that the single button passes.
void VPMeetingListItemView::playRecordingPath(const std::vector<std::string>& paths, long index)
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    if (helper && index >= 0 && static_cast<size_t>(index) < paths.size())
        helper->onPlayRecording(paths[static_cast<size_t>(index)]);
}

void VPMeetingListItemView::playAudioPath(const std::vector<std::string>& paths, long index)
{
    PTTranscodeLauncher* launcher = PTTranscodeLauncher::sharedLauncher();
    if (launcher && index >= 0 && static_cast<size_t>(index) < paths.size())
        launcher->playAudioWithFile(paths[static_cast<size_t>(index)]);
}

void VPMeetingListItemView::revealRecordingPath(const std::vector<std::string>& paths, long index)
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    if (helper && index >= 0 && static_cast<size_t>(index) < paths.size())
        helper->onRevealRecording(paths[static_cast<size_t>(index)]);
}

void VPMeetingListItemView::onHistoryPlayRecording()
{
    const VPMeetingListContentRef record = content();
    if (VPMeetingListHelper* helper = meetinglist::listHelper(); helper && record)
        playRecordingPath(mlHistoryPaths(*helper, record->numberOfMeeting), 0);
}

// Menu titles count from 1 but the selection counts from 0, so "Play Video 2" passes 1 and plays
// the second path. This depends on updateHistoryRecordingPaths adding one entry for each path, in
// order.
void VPMeetingListItemView::onHistoryPlayRecordingDropDown(ui::PopUpButton& popUp)
{
    playRecordingPath(recordedPaths(), popUp.indexOfSelectedItem());
}

void VPMeetingListItemView::onHistoryPlayAudioRecording() { playAudioPath(recordedPaths(), 0); }

void VPMeetingListItemView::onHistoryPlayAudioRecordingDropDown(ui::PopUpButton& popUp)
{
    playAudioPath(recordedPaths(), popUp.indexOfSelectedItem());
}

void VPMeetingListItemView::onHistoryOpenRecording()
{
    const VPMeetingListContentRef record = content();
    VPMeetingListHelper* helper = meetinglist::listHelper();
    if (!record || !helper)
        return;
    // A cloud recording has a web address in place of a file, so it is opened in the browser;
    // other recordings have their first path revealed.
    if (record->isCMR) {
        openCloudRecording();
        return;
    }
    revealRecordingPath(mlHistoryPaths(*helper, record->numberOfMeeting), 0);
}

// The recording's web address goes to the business layer (which adds the
// session key it knows of), and the address as stored opens in the browser
// when it is a web page: it comes from the business layer, and any other
// scheme is refused.
void VPMeetingListItemView::openCloudRecording()
{
    // The record is used here without a test, relying on onHistoryOpenRecording having checked it.
    // Call this only for a view that has a record.
    const VPMeetingListContentRef record = content();
    VPMeetingListHelper* helper = meetinglist::listHelper();
    const auto item = helper ? getCMRMeetingItemById(*helper, record->numberOfMeeting, record->isCMR) : nullptr;
    const auto paths = item ? item->getRecordingPath() : std::nullopt;
    if (!paths || paths->empty())
        return;
    // The reference points into the local paths, which stay alive until the function returns.
    const std::string& address = paths->front();
    if (VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance())
        meetings->appendVPKToURLWithString(address);
    ui::openOutsideAddress(address, ui::OutsideAddressKinds::WebPages, "meeting list");
}

void VPMeetingListItemView::onHistoryOpenRecordingDropDown(ui::PopUpButton& popUp)
{
    revealRecordingPath(recordedPaths(), popUp.indexOfSelectedItem());
}

// ---- Mouse ----

void VPMeetingListItemView::cleanup()
{
    // Ends mouse tracking and then cuts each control's link to its receiver, so that a control
    // outliving this call no longer reports clicks to the view. The outlets are weak, so the check
    // box may already be gone.
    destroyTrackingArea();
    if (auto check = m_outlets.alwaysUsePMI.lock()) {
        check->setAction(nullptr);
        check->setTarget(nullptr);
    }
    for (const auto& button : buttonOutlets()) {
        button->setAction(nullptr);
        button->setTarget(nullptr);
    }
}
