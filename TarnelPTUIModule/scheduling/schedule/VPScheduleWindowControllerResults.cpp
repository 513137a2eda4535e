// The schedule window's requests and their results, the calendar export and
// the form's geometry, each kept by its own collaborator.
#include "scheduling/VPScheduleWindowController.h"

#include "scheduling/schedule/ScheduleCalendarExport.h"
#include "scheduling/schedule/ScheduleFormLayout.h"
#include "scheduling/schedule/ScheduleRequest.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

// Passes the window's actions on to three collaborators: m_request for scheduling and its results,
// m_calendarExport for calendar entries and copying, and m_layout for the geometry. Each may be
// absent, so the forwarding methods test the pointer first, and many also require m_outlets. When
// something is missing, actions do nothing and queries return false, 0 or an empty string. Calls
// made on the class itself, such as the error text and the stored calendar type, work without a
// collaborator object.
void VPScheduleWindowController::clickScheduleButton()
{
    if (m_request)
        m_request->clickScheduleButton();
}

void VPScheduleWindowController::onScheduleAction()
{
    // Unlike clickScheduleButton, this also needs the outlets, so it does nothing while the form's
    // controls are not there.
    if (m_request && m_outlets)
        m_request->onScheduleAction();
}

void VPScheduleWindowController::onEditScheduledMeeting()
{
    if (m_request && m_outlets)
        m_request->onEditScheduledMeeting();
}

void VPScheduleWindowController::scheduleMeetingSuccessNotification(const base::Notification& notification)
{
    // The result is passed on even without outlets, because a notification can arrive
    // independently of the form's state.
    if (m_request)
        m_request->scheduleMeetingSuccessNotification(notification);
}

std::string VPScheduleWindowController::replaceStringWithErrorCode(int code) const
{
    // Static, so an error code can be turned into text even when m_request is null.
    return ScheduleRequest::replaceStringWithErrorCode(code);
}

// Without a request object there is nothing to wait for, so the answer is false.
bool VPScheduleWindowController::isWaitingForResult() const { return m_request && m_request->isWaiting(); }

void VPScheduleWindowController::clickOptionButton(const ui::ButtonRef& sender)
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->clickOptionButton(sender);
}

void VPScheduleWindowController::clearAllOptions()
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->clearAllOptions();
}

std::string VPScheduleWindowController::lastSelectedCalendarType() const
{
    // The type is read through the class and not through m_calendarExport, so it can be asked for
    // before the export object exists.
    return ScheduleCalendarExport::lastSelectedCalendarType();
}

void VPScheduleWindowController::setLastSelectedCalendarType(const std::string& type)
{
    ScheduleCalendarExport::setLastSelectedCalendarType(type);
}

void VPScheduleWindowController::performAddtoCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    // The four perform methods share this guard: if the export object or the outlets are gone by
    // the time scheduling succeeds, the calendar step is skipped silently.
    if (m_calendarExport && m_outlets)
        m_calendarExport->performAddtoCalAfterScheduleSuccess(item);
}

void VPScheduleWindowController::performAddtoGoogleAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->performAddtoGoogleAfterScheduleSuccess(item);
}

void VPScheduleWindowController::performAddtoOutlookAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->performAddtoOutlookAfterScheduleSuccess(item);
}

void VPScheduleWindowController::performSaveICSForOtherCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->performSaveICSForOtherCalAfterScheduleSuccess(item);
}

std::optional<std::string> VPScheduleWindowController::createICSFileFromMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    // The optional result lets a caller tell that no file was made, so it has to be tested before
    // the path is used.
    return ScheduleCalendarExport::createICSFileFromMeetingItem(item);
}

std::string VPScheduleWindowController::generateMailBody(const std::shared_ptr<VPMeetingItemAdapter>& item) const
{
    return ScheduleCalendarExport::generateMailBody(item);
}

void VPScheduleWindowController::clickCopyToClipboardButton()
{
    if (m_calendarExport && m_outlets)
        m_calendarExport->clickCopyToClipboardButton();
}

void VPScheduleWindowController::clickOpenICSFileButton()
{
    // Needs the export object but not the outlets, unlike the copy button above.
    if (m_calendarExport)
        m_calendarExport->clickOpenICSFileButton();
}

// The copy page's Close button ends the scheduling there.
void VPScheduleWindowController::clickCopyCloseButton()
{
    // The window is copied into a local first, so the close runs on that copy and not through
    // m_outlets, which closing may change.
    if (auto shown = m_outlets ? m_outlets->window : nullptr)
        shown->performClose();
}

const std::string& VPScheduleWindowController::icsFilePathForOtherCal() const
{
    // The method returns a reference, so the empty fallback must outlive the call; a temporary
    // string would leave the caller with a dangling reference.
    static const std::string none;
    return m_calendarExport ? m_calendarExport->icsFilePathForOtherCal() : none;
}

void VPScheduleWindowController::clickAdvanceOptionsButton()
{
    if (m_layout && m_outlets)
        m_layout->clickAdvanceOptionsButton();
}

double VPScheduleWindowController::requiredMeetingBoxHeight()
{
    // The && binds tighter than the ?:, so a missing layout or missing outlets gives 0. Callers
    // must be ready for 0 as a height.
    return m_layout && m_outlets ? m_layout->requiredMeetingBoxHeight() : 0;
}

void VPScheduleWindowController::rearrangeMeetingOptionsSubItems()
{
    if (m_layout && m_outlets)
        m_layout->rearrangeMeetingOptionsSubItems();
}

void VPScheduleWindowController::adjustMeetingOptionBoxForRearrangeSubItems()
{
    if (m_layout && m_outlets)
        m_layout->adjustMeetingOptionBoxForRearrangeSubItems();
}

void VPScheduleWindowController::adjustMainBox()
{
    if (m_layout && m_outlets)
        m_layout->adjustMainBox();
}

double VPScheduleWindowController::allowedMaxMainBoxHeight() const
{
    // Here too 0 stands for a form that is not available, not for a measured limit.
    return m_layout && m_outlets ? m_layout->allowedMaxMainBoxHeight() : 0;
}

void VPScheduleWindowController::scrollToBeginning()
{
    if (m_layout && m_outlets)
        m_layout->scrollToBeginning();
}

void VPScheduleWindowController::scrollToMeetingOptions()
{
    if (m_layout && m_outlets)
        m_layout->scrollToMeetingOptions();
}

void VPScheduleWindowController::updateTabSize()
{
    if (m_layout && m_outlets)
        m_layout->updateTabSize();
}

void VPScheduleWindowController::switchTabViewName(const std::string& identifier)
{
    // The identifier is passed on unchecked, so how an unknown tab name is treated is up to the
    // layout object.
    if (m_layout && m_outlets)
        m_layout->switchTabViewName(identifier);
}

void VPScheduleWindowController::rearrangeMeetingCalendarSubItems()
{
    if (m_layout && m_outlets)
        m_layout->rearrangeMeetingCalendarSubItems();
}

void VPScheduleWindowController::rearrangeForm()
{
    if (m_layout && m_outlets)
        m_layout->rearrangeForm();
}
