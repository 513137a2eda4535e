// The meeting list's rows: built from the business items, merged and ordered
// for display, and rebuilt when a listing arrives.
#include "mainwindow/VPMeetingListMainController.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "core/VMCalendarItemAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VMHistoryItemAdapter.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/list/MeetingListOrder.h"
#include "mainwindow/list/MeetingListTexts.h"
#include "qorlib/QorStringConvert.h"

namespace {

// Without a helper the host is left out of the row's infos.
bool mlShowHost()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    return helper && helper->needShowHostInfo();
}

std::string mlGrouped(int64_t number) { return StringExtensions::formatMeetingNumber(std::to_string(number)); }

} // namespace

// Rows are appended in the order of the listing, and that order matters: mergeUpcomingRows() and
// getFirstMeetingNumberOnUpcomingList() both treat the front row specially. A null item adds
// nothing.
void VPMeetingListMainController::addUpcomingMeetingList(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    if (!item)
        return;
    const std::string title = meetinglist::getMeetingTitle(*item);
    const std::optional<std::string> time = meetinglist::getMeetingTime(*item);
    const std::optional<std::string> topic = meetinglist::getMeetingTopic(*item);
    auto row = VPMeetingListContent::create();
    // The title changes its slot here. A recurring meeting that is not the personal one shows its
    // topic first and the title in the time slot; other meetings show the title first and their
    // time below.
    if (item->getScheduleType() == meetinglist::kRecurringScheduleType && !item->isPersonalMeetingID()) {
        row->meetingTopic = topic;
        row->meetingTime = title;
    } else {
        row->meetingTopic = title;
        row->meetingTime = time;
    }
    row->meetingInfos = meetinglist::getMeetingInfos(*item, mlShowHost());
    row->numberOfMeeting = item->getMeetingNumber();
    row->meetingNumberString = mlGrouped(row->numberOfMeeting);
    row->originalMeetingNumber = item->getOriginalMeetingNumber();
    row->originalMeetingNumberString = mlGrouped(row->originalMeetingNumber);
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    row->pmiUrl = profile ? profile->getPMIVanityURL() : std::nullopt;
    row->isUpcoming = true;
    row->startTime = item->getStartTime();
    // Minutes become seconds: 45 minutes put the end 2700 seconds after the start. Without a start
    // time the end stays unset, and isPastMeeting() then counts a non-recurring row as past.
    if (row->startTime)
        row->endTime = row->startTime->dateByAddingTimeInterval(item->getDurationInMinutes() * 60.0);
    m_upcomingList.push_back(std::move(row));
    // Must follow each change to the upcoming or calendar rows, since keptUpcomingRows() goes on
    // using its merged rows for as long as the configuration row's answer stays the same.
    upcomingRowsChanged();
}

void VPMeetingListMainController::addCalendarMeetingListToDisplay(const std::shared_ptr<VMCalendarItemAdapter>& item)
{
    if (!item)
        return;
    auto row = VPMeetingListContent::create();
    row->meetingTopic = meetinglist::calendarTitle(*item);
    row->meetingTime = meetinglist::calendarTime(*item);
    row->meetingInfos = meetinglist::calendarInfos(*item, mlShowHost());
    row->numberOfMeeting = Qor::StringToInt64(item->getMeetingNumber());
    row->meetingNumberString = mlGrouped(row->numberOfMeeting);
    // A calendar row gets no original number of its own, so the text is formatted from 0.
    row->originalMeetingNumberString = mlGrouped(0);
    row->isUpcoming = true;
    row->isFromCalendar = true;
    row->startTime = item->getStartDate();
    row->endTime = item->getEndDate();
    m_calendarMeetingList.push_back(std::move(row));
    upcomingRowsChanged();
}

void VPMeetingListMainController::addHistoryMeetingList(const std::shared_ptr<VMHistoryItemAdapter>& item)
{
    if (!item)
        return;
    auto row = VPMeetingListContent::create();
    row->meetingTopic = meetinglist::historyTopic(*item);
    row->meetingTime = meetinglist::historyTime(*item);
    // A missing recording path becomes an empty list, so the infos and recordedPaths are filled
    // from the same value.
    const std::vector<std::string> paths = item->getRecordingPath().value_or(std::vector<std::string> {});
    row->meetingInfos = meetinglist::historyInfos(paths);
    row->isCMR = item->isCMR();
    // The meaning of this field depends on isCMR: a meeting number for a CMR row, a history ID for
    // the others. Code that reads it from a history row has to look at isCMR first.
    row->numberOfMeeting = row->isCMR ? item->getMeetingNumber() : item->getHistoryID();
    row->recordedPaths = paths;
    m_historyList.push_back(std::move(row));
    // Only drops the prepared rows; shownHistory() builds them again when next asked, so adding
    // many items costs one rebuild.
    m_shownHistory.reset();
}

void VPMeetingListMainController::setHistoryList(std::vector<VPMeetingListContentRef> list)
{
    m_historyList = std::move(list);
    m_shownHistory.reset();
}

// Prepares the rows on the first call after a reset and reuses them afterwards. The returned
// reference must not be held across addHistoryMeetingList() or setHistoryList(), which both drop
// what it refers to.
const VPMeetingListMainController::ShownRows& VPMeetingListMainController::shownHistory()
{
    if (!m_shownHistory)
        m_shownHistory = shownRowsOf(m_historyList);
    return *m_shownHistory;
}

void VPMeetingListMainController::setUpcomingList(std::vector<VPMeetingListContentRef> list)
{
    m_upcomingList = std::move(list);
    upcomingRowsChanged();
}

void VPMeetingListMainController::setCalendarMeetingList(std::vector<VPMeetingListContentRef> list)
{
    m_calendarMeetingList = std::move(list);
    upcomingRowsChanged();
}

// Built anew: the rows' indexes are set again, so the kept order goes.
std::vector<VPMeetingListContentRef> VPMeetingListMainController::getDisplayMeetingListForUncoming()
{
    upcomingRowsChanged();
    return mergeUpcomingRows(needAddCalendarConfigItem(), nullptr);
}

// Joins both lists, sorts them and numbers the result. With upcoming rows A and B, calendar row C
// and the configuration row wanted, the sort receives A, configuration, B, C. The personal pointer
// is passed on to the sort and may be null.
std::vector<VPMeetingListContentRef> VPMeetingListMainController::mergeUpcomingRows(bool withConfigRow, std::vector<bool>* personal)
{
    std::vector<VPMeetingListContentRef> rows;
    rows.reserve(m_upcomingList.size() + m_calendarMeetingList.size() + 1);
    if (!m_upcomingList.empty())
        rows.push_back(m_upcomingList.front());
    if (withConfigRow)
        rows.push_back(VPMeetingListContent::calendarConfigItem());
    if (m_upcomingList.size() > 1)
        rows.insert(rows.end(), m_upcomingList.begin() + 1, m_upcomingList.end());
    rows.insert(rows.end(), m_calendarMeetingList.begin(), m_calendarMeetingList.end());
    meetinglist::sortUpcomingRows(rows, personal);
    // Numbered after the sort, because getNeedScrollPos() works out its distance from rowIndex.
    // The rows are shared with the source lists, so the new index is seen through those as well.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->rowIndex = static_cast<int64_t>(i);
    return rows;
}

// The rows come from the upcoming and calendar lists, which change only when
// a listing arrives; whether the configuration row shows may change at any
// time, so it is asked each time.
const VPMeetingListMainController::ShownRows& VPMeetingListMainController::keptUpcomingRows()
{
    const bool withConfigRow = needAddCalendarConfigItem();
    // Rebuilds when nothing is kept or when the configuration row has appeared or gone since the
    // last merge; otherwise the earlier order is returned without sorting.
    if (!m_keptUpcoming || m_keptUpcoming->withConfigRow != withConfigRow) {
        KeptUpcoming kept;
        kept.withConfigRow = withConfigRow;
        kept.rows = shownRowsOf(mergeUpcomingRows(withConfigRow, &kept.personal));
        m_keptUpcoming = std::move(kept);
    }
    return m_keptUpcoming->rows;
}

// Reads the front of the list as it arrived, not the first row on display, and gives 0 for an
// empty list.
int64_t VPMeetingListMainController::getFirstMeetingNumberOnUpcomingList() const
{
    return m_upcomingList.empty() ? 0 : m_upcomingList.front()->numberOfMeeting;
}

// ---- Listings ----

void VPMeetingListMainController::refreshAfterMeetingListReady(const std::vector<std::shared_ptr<VPMeetingItemAdapter>>& items)
{
    // A KWM build ignores the listing altogether, so the rows and the loading animation stay
    // untouched.
    if (VMProductBuildMgr::isBuildForKWM())
        return;
    if (VMProductBuildMgr::isBuildForBrisan() || VMProductBuildMgr::isBuildForOX())
        VPPTSinkEventHandler::notifyObject("Noti_Larkspan_PMIProfile_Update", base::Value());
    stopLoadingAnimation();
    // Cleared before the test for an empty listing, so that rows of the previous listing do not
    // outlive an empty answer.
    m_upcomingList.clear();
    upcomingRowsChanged();
    if (items.empty() && isShowingUpcoming()) {
        showNoMeetingListPrompt();
        return;
    }
    for (const auto& item : items)
        addUpcomingMeetingList(item);
    if (isShowingUpcoming()) {
        displayMergedUpcomingList();
        // Comes after the rows are displayed, since it walks the row views the table has at that
        // moment.
        updateButtonsByCallStatus();
    }
    showMeetingListView();
    // Last, because the target is found among the displayed rows and their indexes.
    scrollToPos();
}

void VPMeetingListMainController::onListMeetingFailed(int)
{
    if (!VMProductBuildMgr::isBuildForKWM())
        showListErrorView();
}

void VPMeetingListMainController::refreshAfterMeetingHistoryReady(const std::vector<std::shared_ptr<VMHistoryItemAdapter>>& items)
{
    // Empties the list and drops the prepared rows before the new items are added one by one.
    setHistoryList({});
    for (const auto& item : items)
        addHistoryMeetingList(item);
    const bool recordedShown = isShowingRecorded();
    if (m_historyList.empty() && recordedShown) {
        showNoRecordingsPrompt();
        return;
    }
    if (recordedShown)
        showRows(shownHistory(), nullptr);
    showMeetingListView();
}

void VPMeetingListMainController::onListCalendarReady(const std::vector<std::shared_ptr<VMCalendarItemAdapter>>& items)
{
    m_calendarMeetingList.clear();
    upcomingRowsChanged();
    // Done before the return for an empty listing, so the animation ends in that case too.
    stopLoadingAnimation();
    if (items.empty())
        return;
    for (const auto& item : items)
        addCalendarMeetingListToDisplay(item);
    // With another segment selected the new rows are stored, but the table is not refilled here.
    if (isShowingUpcoming()) {
        displayMergedUpcomingList();
        updateButtonsByCallStatus();
    }
    showMeetingListView();
    scrollToPos();
}
