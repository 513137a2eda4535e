// The meeting list's rows as the table shows them: heights, the scroll to
// the first meeting still to come, and the row views' buttons.
#include "mainwindow/VPMeetingListMainController.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/VPMeetingListRowButtons.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/ScrollView.h"

double VPMeetingListMainController::getItemRowHeightForUpcoming(long row, double curViewHeight)
{
    if (!isShowingUpcoming())
        return curViewHeight;
    const bool active = m_reloadAnswers ? m_reloadAnswers->integrationActive : calendarIntegrationActive();
    return active && !isPersonalMeetingItem(row) ? curViewHeight + kHostLineExtraHeight : curViewHeight;
}

bool VPMeetingListMainController::isPersonalMeetingItem(long row) const
{
    if (row < 0 || static_cast<size_t>(row) >= displayingList().size())
        return false;
    if (m_reloadAnswers && m_reloadAnswers->personal)
        return (*m_reloadAnswers->personal)[static_cast<size_t>(row)];
    return displayingList()[static_cast<size_t>(row)]->isPMI();
}

bool VPMeetingListMainController::isPastMeeting(const VPMeetingListContent& row) const
{
    if (row.isRecurrence())
        return false;
    const double end = row.endTime ? std::trunc(row.endTime->timeIntervalSince1970()) : 0;
    return end < base::Date::now().timeIntervalSince1970();
}

ui::Point VPMeetingListMainController::getNeedScrollPos()
{
    bool passedConfig = false;
    bool passedPersonal = false;
    VPMeetingListContentRef target;
    for (const VPMeetingListContentRef& row : displayingList()) {
        if (row->isCalendarConfigItem) {
            passedConfig = true;
        } else if (row->isPMI()) {
            passedPersonal = true;
        } else if (!row->isRecurrence() && !isPastMeeting(*row)) {
            target = row;
            break;
        }
    }
    if (!target || target->rowIndex < 1)
        return ui::Point(0, 0);
    const long before = static_cast<long>(passedPersonal) + static_cast<long>(passedConfig);
    const double y = (passedPersonal ? getItemRowHeightForUpcoming(0, kUpcomingRowHeight) : 0)
        + (passedConfig ? kCalendarConfigRowHeight : 0)
        + getItemRowHeightForUpcoming(static_cast<long>(target->rowIndex), kUpcomingRowHeight)
            * static_cast<double>(target->rowIndex - before);
    return ui::Point(0, y);
}

void VPMeetingListMainController::scrollToPos()
{
    const ui::TableViewRef& table = m_outlets.meetingListTableView;
    if (!table)
        return;
    const auto scrollView = table->enclosingScrollView();
    if (scrollView && scrollView->isHidden())
        return;
    table->scrollPoint(getNeedScrollPos());
}

ui::View* VPMeetingListMainController::rowViewAt(long row, bool makeIfNecessary) const
{
    const ui::TableViewRef& table = m_outlets.meetingListTableView;
    return table ? table->viewAtColumn(0, row, makeIfNecessary).get() : nullptr;
}

// The row whose column-0 view is the given view, among the rows up to the
// smaller of the table's and the list's counts: the table names the view's
// row, which is then checked, so a list of any length is not walked per view.
long VPMeetingListMainController::rowOfView(const ui::View* rowView) const
{
    const ui::TableViewRef& table = m_outlets.meetingListTableView;
    const long rows = table ? std::min<long>(table->numberOfRows(), static_cast<long>(displayingList().size())) : 0;
    const long row = table && rowView ? table->rowForView(rowView) : -1;
    return row >= 0 && row < rows && rowViewAt(row, false) == rowView ? row : -1;
}

bool VPMeetingListMainController::isSelectedCMR(const ui::View* rowView) const
{
    const long row = rowOfView(rowView);
    return row >= 0 && displayingList()[static_cast<size_t>(row)]->isCMR;
}

int64_t VPMeetingListMainController::getSelectedOriginalMeetingNumber(const ui::View* rowView) const
{
    const long row = rowOfView(rowView);
    return row >= 0 ? displayingList()[static_cast<size_t>(row)]->originalMeetingNumberOrNumberOfMeeting() : kNotFoundNumber;
}

// Only the rows on screen have views; those are told after a moment, and a
// row that comes on screen later is told as it comes (rowViewAdded), so no
// view is made for a row nobody sees.
void VPMeetingListMainController::updateButtonsByCallStatus()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    m_callStatus = CallStatus { helper && helper->isInMeeting(), helper ? helper->getActiveMeetingNumber().value_or(0) : 0 };
    const ui::TableViewRef& table = m_outlets.meetingListTableView;
    if (!table)
        return;
    const auto owner = weakSelf<VPMeetingListMainController>();
    table->enumerateAvailableRowViews([this, &owner, &table](ui::TableRowView&, long row) {
        const ui::ViewRef view = table->viewAtColumn(0, row, false);
        if (!dynamic_cast<VPMeetingListRowButtons*>(view.get()))
            return;
        m_rowDelayed.afterDelay(kButtonsDelay, [owner, weakView = std::weak_ptr<ui::View>(view)] {
            const auto controller = owner.lock();
            if (const auto rowView = weakView.lock(); controller && rowView)
                controller->tellCallStatus(*rowView);
        });
    });
}

void VPMeetingListMainController::rowViewAdded(long row)
{
    if (ui::View* view = m_callStatus ? rowViewAt(row, false) : nullptr)
        tellCallStatus(*view);
}

// The row the view stands for now: a view may have moved to another row
// since it was told to wait.
void VPMeetingListMainController::tellCallStatus(ui::View& rowView)
{
    auto* buttons = dynamic_cast<VPMeetingListRowButtons*>(&rowView);
    const long row = buttons ? rowOfView(&rowView) : -1;
    if (row >= 0)
        buttons->updateMeetingButtonsByNumber(!isBusyRow(row));
}

bool VPMeetingListMainController::isBusyRow(long row) const
{
    return m_callStatus && m_callStatus->inMeeting
        && m_callStatus->activeNumber == displayingList()[static_cast<size_t>(row)]->numberOfMeeting;
}

void VPMeetingListMainController::updateMeetingButtons()
{
    const ui::TableViewRef& table = m_outlets.meetingListTableView;
    if (!table || displayingList().empty())
        return;
    table->enumerateAvailableRowViews([this](ui::TableRowView&, long row) {
        if (auto* buttons = dynamic_cast<VPMeetingListRowButtons*>(rowViewAt(row, false)))
            buttons->updateButtonsShowing();
    });
}

void VPMeetingListMainController::onDeleteMeeting(int64_t meetingNumber)
{
    if (VMSIPWarningDlgController* warning = meetinglist::sipWarningDlgMgr())
        warning->closeWhenMeetingDeleted(this, meetingNumber);
}
