// The schedule-for group (scheduling on behalf of another host) and the
// operations of the "When" box.
#include "scheduling/VPScheduleWindowController.h"

#include "base/TextCompare.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

// Keeps the chosen host, the topic and the personal-meeting button title consistent, and hands the
// date, duration and time zone calls to m_when. Filling the host pop-up, picking a host and
// clicking the button all end in scheduleForUserChanged, which refreshes the title and proposes a
// topic unless the user has typed one. Host indexes are pop-up rows, with -1 meaning that no other
// host is chosen. Most methods use m_outlets directly, so the outlets must exist before they are
// called.
void VPScheduleWindowController::updateScheduleForContent(bool editing)
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.meetingScheduleForButton->setHidden(false);
    o.meetingScheduleForButton->setEnabled(!editing);
    // The pop-up and the label trade places: one of them is visible at a time, so an existing
    // meeting shows its host as fixed text.
    o.meetingScheduleForSchedulePopUp->setHidden(editing);
    o.meetingScheduleForEditingLabel->setHidden(!editing);
    ui::Rect frame = o.meetingScheduleForBox->frame();
    // The height changes and the origin stays, so whatever surrounds the box has to be laid out
    // again by the caller.
    frame.size.height = editing ? kScheduleForEditingHeight : kScheduleForSchedulingHeight;
    o.meetingScheduleForBox->setFrame(frame);
}

void VPScheduleWindowController::updateScheduleForSchedulingContent()
{
    auto* helper = VMMeetingScheduleHelper::sharedScheduleHelper();
    auto names = helper ? helper->getAlternativeHosts() : std::nullopt;
    // With no helper or no hosts the pop-up keeps its old items, and the topic and button title
    // are not refreshed.
    if (!names || names->empty())
        return;
    const auto& popUp = m_outlets->meetingScheduleForSchedulePopUp;
    // The old items are removed first, so calling this twice does not list the hosts twice.
    popUp->removeAllItems();
    popUp->addItemsWithTitles(*names);
    auto weak = weakSelf<VPScheduleWindowController>();
    // The actions hold a weak reference: the controller reaches the menu items through its
    // outlets, and a strong capture would make a cycle that keeps it alive.
    for (const auto& item : popUp->itemArray())
        item->setAction([weak](ui::MenuItem&) {
            if (auto controller = weak.lock())
                controller->scheduleForUserChanged();
        }, "scheduleForUserChanged:");
    // Called by hand so that the title and topic match the new list without waiting for the user
    // to pick an item.
    scheduleForUserChanged();
}

void VPScheduleWindowController::clickScheduleForButton() { scheduleForUserChanged(); }

int VPScheduleWindowController::scheduleForHostIndex() const
{
    const ScheduleWindowOutlets& o = *m_outlets;
    // While the button is not On, the selected row is ignored and -1 is returned.
    if (o.meetingScheduleForButton->state() != ui::ControlState::On)
        return -1;
    return static_cast<int>(o.meetingScheduleForSchedulePopUp->indexOfSelectedItem());
}

void VPScheduleWindowController::scheduleForUserChanged()
{
    // Whether the topic was edited is judged before anything changes.
    const bool edited = isTopicEdited();
    m_outlets->userPMIButton->setHidden(false);
    updateUserPMIButtonTitle();
    // A topic the user wrote is kept; one that still equals a proposed title may be replaced.
    if (!edited)
        proposeTopicForChosenHost();
}

void VPScheduleWindowController::proposeTopicForChosenHost()
{
    auto* helper = VMMeetingScheduleHelper::sharedScheduleHelper();
    if (!helper)
        return;
    const std::string title = helper->getMeetingTitle4Schedule(scheduleForHostIndex());
    // An empty title leaves the field as it is, so the topic is never blanked by a missing
    // proposal.
    if (!title.empty())
        m_outlets->subjectField->setStringValue(title);
}

void VPScheduleWindowController::updateUserPMIButtonTitle()
{
    auto* helper = VMMeetingScheduleHelper::sharedScheduleHelper();
    if (!helper || !m_outlets)
        return;
    // An empty pop-up has no row to ask about, so -1 is used even if the button is On.
    const int index = m_outlets->meetingScheduleForSchedulePopUp->numberOfItems() > 0 ? scheduleForHostIndex() : -1;
    if (auto title = helper->getUsePMITitle4Schedule(index); title && !title->empty())
        m_outlets->userPMIButton->setTitle(*title);
}

bool VPScheduleWindowController::isTopicEdited() const
{
    auto* helper = VMMeetingScheduleHelper::sharedScheduleHelper();
    // Without the helper the titles cannot be compared, so the topic counts as edited and is
    // protected from being overwritten.
    if (!helper)
        return true;
    const std::string topic = m_outlets->subjectField->stringValue();
    // Index -1 gives the title for no other host. This comparison is exact, while the hosts'
    // titles below are compared without regard to case.
    if (topic == helper->getMeetingTitle4Schedule(-1))
        return false;
    const long count = m_outlets->meetingScheduleForSchedulePopUp->numberOfItems();
    // A title proposed for any listed host counts as unedited. Going from row 0 to row 2, the
    // field still holds row 0's title, is matched at i = 0, and can be replaced.
    for (long i = 0; i < count; ++i)
        if (base::compare(topic, helper->getMeetingTitle4Schedule(static_cast<int>(i)), base::CompareOptions::CaseInsensitive) == 0)
            return false;
    return true;
}

// ---- The "When" box ----

void VPScheduleWindowController::initDurationTime() { m_when->initDurationTime(); }
int VPScheduleWindowController::getMeetingDurationMinutes() const { return m_when->getMeetingDurationMinutes(); }
void VPScheduleWindowController::updateDurationInMinutes(int minutes) { m_when->updateDurationInMinutes(minutes); }
base::Date VPScheduleWindowController::getMinimalStartDateFromDate(base::Date date)
{
    return ScheduleWhenBox::getMinimalStartDateFromDate(date);
}
base::Date VPScheduleWindowController::getMeetingStartDateFromDate(base::Date date)
{
    return ScheduleWhenBox::getMeetingStartDateFromDate(date);
}
void VPScheduleWindowController::initTimeZonesContents() { m_when->initTimeZonesContents(); }
void VPScheduleWindowController::initTimeZones() { m_when->initTimeZones(); }
base::TimeZone VPScheduleWindowController::getSelectedTimeZone() const { return m_when->getSelectedTimeZone(); }
void VPScheduleWindowController::updateTimeZoneItem(const std::string& zoneName) { m_when->updateTimeZoneItem(zoneName); }
void VPScheduleWindowController::click2SelectTimeZone() { m_when->click2SelectTimeZone(); }
void VPScheduleWindowController::systemTimeZoneChanged()
{
    // A system time zone change can come at a moment when the box does not exist, so it is ignored
    // then.
    if (m_when)
        m_when->systemTimeZoneChanged();
}
void VPScheduleWindowController::updateRecurringButtonAndBox() { m_when->updateRecurringButtonAndBox(); }

void VPScheduleWindowController::clickRecurringButton()
{
    updateRecurringButtonAndBox();
    m_outlets->optionICalTip->setHidden(true);
    // The Google tip is hidden only while its option is showing; otherwise its state is not
    // touched.
    if (!m_outlets->optionGoogle->isHidden())
        m_outlets->optionGoogleTip->setHidden(true);
}
