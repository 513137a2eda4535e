/*
 * Stands between the business layer and the meeting list: it listens for five named notifications,
 * reads the lists afresh from the shared adapters and hands them, or an error code, to the list
 * controller. In the other direction it forwards row actions to m_actionImp and delete
 * confirmations to m_deletingConfirmWindow. The controller is held weakly and reached through
 * meetingListController(), which can give null, so callers check it each time. init() has to run
 * before use, since it creates the subscriptions and both helper objects; cleanup() lets them go,
 * and row actions are dropped from then on.
 */
#include "mainwindow/VPMeetingListHelper.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/list/MeetingListTexts.h"
#include "mainwindow/list/VMMeetingItemDeletingConfirm.h"
#include "mainwindow/list/VPMeetingListActionImp.h"

namespace {

VPMeetingHelperAdapter* mlMeetings() { return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); }

int mlResultOf(const base::Notification& notification)
{
    // A notification without a result reads as 0, which the callers take as success.
    const base::Value result = VPPTSinkEventHandler::parseNotify(notification);
    return result.isNull() ? 0 : static_cast<int>(result.intValue());
}

base::Value mlInfoValue(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    // Without userInfo the caller gets a default-constructed Value instead of a lookup in an
    // absent dictionary.
    return info ? (*info)[key] : base::Value();
}

} // namespace

std::shared_ptr<VPMeetingListHelper> VPMeetingListHelper::create()
{
    // A shared_ptr owns the object before init() registers the observers, so a handler that calls
    // self<>() finds an owner.
    std::shared_ptr<VPMeetingListHelper> helper(new VPMeetingListHelper());
    helper->init();
    return helper;
}

VPMeetingListHelper::~VPMeetingListHelper() = default;

void VPMeetingListHelper::init()
{
    m_initialized = true;
    observe("Noti_PT_List_Meeting", &VPMeetingListHelper::onMeetingListReady);
    observe("Noti_PT_List_History", &VPMeetingListHelper::onMeetingHistoryReady);
    observe("Noti_PT_Update_Meeting", &VPMeetingListHelper::onMeetingUpdated);
    observe("Noti_PT_Delete_Meeting", &VPMeetingListHelper::onMeetingDeleted);
    observe("Noti_PT_List_CalendarMeeting", &VPMeetingListHelper::onCalendarListReady);
    m_actionImp = VPMeetingListActionImp::create();
    m_deletingConfirmWindow = VMMeetingItemDeletingConfirm::create();
    initPSONotification();
}

void VPMeetingListHelper::observe(const char* name, void (VPMeetingListHelper::*handler)(const base::Notification&))
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
        // A handler may lead to the last outside reference being dropped; this one keeps the
        // object alive until the handler returns.
        auto keepAlive = self<VPMeetingListHelper>();
        (this->*handler)(notification);
    });
}

VPMeetingListMainController* VPMeetingListHelper::meetingListController()
{
    // The window is tested before the weak pointer, so a controller that still exists counts as
    // absent while the main window is unavailable.
    auto root = ptmanagers::loader();
    if (!root || !root->isPTMainWindowAvailable())
        return nullptr;
    // The reference from lock() ends with this statement. The raw pointer holds good only while
    // someone else owns the controller, so use it at once and do not store it.
    return m_meetingListController.lock().get();
}

void VPMeetingListHelper::setMeetingListController(const std::weak_ptr<VPMeetingListMainController>& controller)
{
    m_meetingListController = controller;
}

// ---- The business lists ----

std::vector<std::shared_ptr<VPMeetingItemAdapter>> VPMeetingListHelper::getMeetingListArray()
{
    std::vector<std::shared_ptr<VPMeetingItemAdapter>> meetings;
    VPMeetingHelperAdapter* adapter = mlMeetings();
    // A missing adapter gives a count of 0, so the loop does not run and the null pointer is not
    // used.
    const int count = adapter ? adapter->getMeetingCount() : 0;
    const bool kwm = VMProductBuildMgr::isBuildForKWM();
    for (int i = 0; i < count; ++i) {
        auto item = adapter->getMeetingItemByIndex(i);
        // Null entries are skipped, and in a KWM build personal meetings too, so an index in the
        // result need not match the adapter's. With three items and the personal one at index 0, a
        // KWM build returns two, and result 0 is the adapter's item 1.
        if (item && !(kwm && item->isPersonalMeetingID()))
            meetings.push_back(std::move(item));
    }
    return meetings;
}

std::vector<std::shared_ptr<VMHistoryItemAdapter>> VPMeetingListHelper::getMeetingHistoryArray()
{
    std::vector<std::shared_ptr<VMHistoryItemAdapter>> history;
    VPMeetingHelperAdapter* adapter = mlMeetings();
    const int count = adapter ? adapter->getHistoryCount() : 0;
    for (int i = 0; i < count; ++i) {
        if (auto item = adapter->getHistoryAtIndex(i))
            history.push_back(std::move(item));
    }
    return history;
}

void VPMeetingListHelper::refreshMeetingList()
{
    if (VPMeetingHelperAdapter* adapter = mlMeetings())
        adapter->listMeetingUpcoming();
}

void VPMeetingListHelper::refreshMeetingHistory()
{
    if (VPMeetingHelperAdapter* adapter = mlMeetings())
        adapter->listMeetingHistory();
}

void VPMeetingListHelper::check4MeetingUpdate()
{
    if (VPMeetingHelperAdapter* adapter = mlMeetings())
        adapter->checkIfNeedToListUpcomingMeeting();
}

bool VPMeetingListHelper::isLoadingMeetingList()
{
    VPMeetingHelperAdapter* adapter = mlMeetings();
    return adapter && adapter->isLoadingMeetingList();
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingListHelper::getMeetingInfoByNumber(int64_t number)
{
    VPMeetingHelperAdapter* adapter = mlMeetings();
    return adapter ? adapter->getMeetingItemByNO(number) : nullptr;
}

std::shared_ptr<VMHistoryItemAdapter> VPMeetingListHelper::getHistoryInfoByNumber(int64_t historyID)
{
    VPMeetingHelperAdapter* adapter = mlMeetings();
    return adapter ? adapter->getHistoryByID(historyID) : nullptr;
}

// ---- Questions by number ----

bool VPMeetingListHelper::isTodaysMeetingNumber(int64_t number)
{
    // 0 stands for no meeting and is answered without a lookup; a number with no item also gives
    // false. The three questions that follow keep the same rule.
    const auto item = number != 0 ? getMeetingInfoByNumber(number) : nullptr;
    return item && item->isTodayMeeting();
}

bool VPMeetingListHelper::isPersonalMeetingNumber(int64_t number)
{
    const auto item = number != 0 ? getMeetingInfoByNumber(number) : nullptr;
    return item && item->isPersonalMeetingID();
}

bool VPMeetingListHelper::isWebinarMeetingNumber(int64_t number)
{
    const auto item = number != 0 ? getMeetingInfoByNumber(number) : nullptr;
    return item && item->isWebinarMeeting();
}

bool VPMeetingListHelper::isRecurringMeetingNumber(int64_t number)
{
    const auto item = number != 0 ? getMeetingInfoByNumber(number) : nullptr;
    return item && item->getScheduleType() == meetinglist::kRecurringScheduleType;
}

bool VPMeetingListHelper::isFirstMeetingNumberOnUpcomingList(int64_t number)
{
    VPMeetingListMainController* list = meetingListController();
    const int64_t first = list ? list->getFirstMeetingNumberOnUpcomingList() : 0;
    // 0 also stands for a missing list, so without the first test a number of 0 would match when
    // there is no list.
    return first != 0 && first == number;
}

std::optional<int64_t> VPMeetingListHelper::getActiveMeetingNumber()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app ? app->GetActiveMeetingNo() : std::nullopt;
}

bool VPMeetingListHelper::isInMeeting()
{
    auto root = ptmanagers::loader();
    return root && root->isInMeeting();
}

bool VPMeetingListHelper::needShowHostInfo()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // A loaded user profile, the calendar setting and access to at least one of the two calendars
    // are all required. The row view picks its button height and the size of its detail block by
    // this answer, so both change with it.
    return profile && profile->getUserProfile() && profile->isEnableVelaCalendar()
        && (profile->velausCanAccessGoogleCalendar() || profile->velausCanAccessOutlookCalendar());
}

// ---- From the main window ----

void VPMeetingListHelper::onCallStatusChanged(int status)
{
    // With no active meeting the list still gets the status, paired with the number 0.
    if (VPMeetingListMainController* list = meetingListController())
        list->updateIncomingMeetingStatusOnList(getActiveMeetingNumber().value_or(0), status);
}

void VPMeetingListHelper::onSelectMeetingListTabView()
{
    if (VPMeetingListMainController* list = meetingListController())
        list->onSelectMeetingListTabView();
}

// ---- Business notifications ----

void VPMeetingListHelper::onMeetingListReady(const base::Notification& notification)
{
    VPMeetingListMainController* list = meetingListController();
    if (!list)
        return;
    const auto meetings = getMeetingListArray();
    // A non-zero result sends only the code to the list; the meetings read above are passed on for
    // 0 alone.
    if (const int result = mlResultOf(notification))
        list->onListMeetingFailed(result);
    else
        list->refreshAfterMeetingListReady(meetings);
}

void VPMeetingListHelper::onMeetingHistoryReady(const base::Notification&)
{
    // No result code is looked at here: the list gets whatever history the adapter holds at this
    // moment.
    if (VPMeetingListMainController* list = meetingListController())
        list->refreshAfterMeetingHistoryReady(getMeetingHistoryArray());
}

void VPMeetingListHelper::rebuildUpcomingRows()
{
    // The rows are rebuilt from the adapter's whole list, so the update and delete handlers need
    // not work out which row changed.
    if (VPMeetingListMainController* list = meetingListController())
        list->refreshAfterMeetingListReady(getMeetingListArray());
}

// The error tip is not the list's: it shows whether or not the list is there.
void VPMeetingListHelper::onMeetingUpdated(const base::Notification& notification)
{
    rebuildUpcomingRows();
    // The rows are already rebuilt at this point, whatever the result; the code only decides
    // whether the tip appears.
    const int result = static_cast<int>(mlInfoValue(notification, "Param_PT_Scheduler_Result").intValue());
    if (result == 0)
        return;
    const base::Value number = mlInfoValue(notification, "Param_PT_Scheduler_MeetingItem");
    // A missing number is written as (null), so a result of 5 without one reads, in English,
    // "Update Meeting Info error for meeting ID: (null), error code: 5."
    const std::string numberText = number.isNull() ? std::string("(null)") : number.stringValue();
    showMeetingErrorInfo(meetinglist::localizedFormat("Update Meeting Info error for meeting ID: %@, error code: %d.",
                                                      { numberText, std::to_string(result) }));
}

void VPMeetingListHelper::onMeetingDeleted(const base::Notification& notification)
{
    rebuildUpcomingRows();
    const int result = static_cast<int>(mlInfoValue(notification, "Param_PT_Scheduler_Result").intValue());
    if (result != 0)
        showMeetingErrorInfo(meetinglist::localizedFormat("Cannot delete this meeting. Error code: %d.", { std::to_string(result) }));
}

void VPMeetingListHelper::onCalendarListReady(const base::Notification& notification)
{
    auto calendar = ptmanagers::calendarUtilHelper();
    VPMeetingListMainController* list = meetingListController();
    if (!calendar || !list)
        return;
    // An absent calendar list becomes an empty one, so on a result of 0 the controller is still
    // told that the calendar is ready, with no events.
    const auto events = calendar->getCalendarMeetingList().value_or(std::vector<std::shared_ptr<VMCalendarItemAdapter>> {});
    if (const int result = mlResultOf(notification))
        list->onListCalendarFailed(result);
    else
        list->onListCalendarReady(events);
}

// ---- Row actions ----

void VPMeetingListHelper::onStartMeeting(int64_t number)
{
    // m_actionImp is null before init() and after cleanup(), so a late click is dropped here. The
    // other row actions rely on the same test.
    if (m_actionImp)
        m_actionImp->onStartMeeting(number);
}

void VPMeetingListHelper::onEditMeeting(int64_t number)
{
    if (m_actionImp)
        m_actionImp->onEditMeeting(number);
}

void VPMeetingListHelper::onCopyURL(int64_t number)
{
    if (m_actionImp)
        m_actionImp->onCopyURL(number);
}

void VPMeetingListHelper::onDeleteHistory(int64_t historyID)
{
    if (m_actionImp)
        m_actionImp->onDeleteHistory(historyID);
}

void VPMeetingListHelper::onJoinMeeting(int64_t number)
{
    if (m_actionImp)
        m_actionImp->onJoinMeeting(number);
}

void VPMeetingListHelper::onPlayRecording(const std::optional<std::string>& path)
{
    if (m_actionImp)
        m_actionImp->onPlayRecording(path);
}

void VPMeetingListHelper::onRevealRecording(const std::optional<std::string>& path)
{
    if (m_actionImp)
        m_actionImp->onRevealRecording(path);
}

void VPMeetingListHelper::onDeleteMeeting(int64_t number)
{
    // The row is not removed here. The request goes out, the list shows its loading animation, and
    // the rows are rebuilt when Noti_PT_Delete_Meeting reaches onMeetingDeleted().
    if (m_actionImp)
        m_actionImp->onDeleteMeeting(number);
    if (VPMeetingListMainController* list = meetingListController())
        list->startLoadingAnimation();
}

void VPMeetingListHelper::showDeleteingItemConfirmWindow(int64_t number, int type)
{
    // Only the question is put to the user here; the delete request itself goes through
    // onDeleteMeeting().
    if (m_deletingConfirmWindow)
        m_deletingConfirmWindow->showDeletingConfirmWindow(number, type);
}

void VPMeetingListHelper::closeDeleteingItemConfirmWindow()
{
    if (m_deletingConfirmWindow)
        m_deletingConfirmWindow->closeConfirmWindow();
}

void VPMeetingListHelper::showMeetingErrorInfo(const std::string& text)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->requestPoppingUpTipName(std::nullopt, text, kErrorTipType);
}

void VPMeetingListHelper::cleanup()
{
    // The subscriptions end first, so that no notification reaches a handler while the members
    // below are being let go.
    m_subscriptions.cancelAll();
    // Moving the pointer into a local empties the member before the helper's cleanup() runs. A
    // call that comes back into this object then finds no helper, and a second cleanup() skips
    // this step. The confirm window is let go in the same way.
    if (auto action = std::move(m_actionImp))
        action->cleanup();
    if (auto confirm = std::move(m_deletingConfirmWindow))
        confirm->cleanup();
    m_meetingListController.reset();
    cleanupPSO();
}
