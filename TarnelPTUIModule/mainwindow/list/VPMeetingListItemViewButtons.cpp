// Which of the meeting list cell's buttons show and are enabled, and their titles.
#include "mainwindow/list/VPMeetingListItemView.h"

#include <string>

#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/VPMeetingListMainController.h"

namespace {

// Gives null both when there is no list helper and when the helper has no controller registered,
// which is the case after the controller's cleanUp.
VPMeetingListMainController* mlButtonsListController()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    return helper ? helper->meetingListController() : nullptr;
}

bool mlAlwaysUsePMI()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->shouldAlwaysUsePMI4Meeting();
}

} // namespace

// ---- Meeting buttons ----

void VPMeetingListItemView::showMeetingButtons(bool show)
{
    // Calendar rows follow their own rule, in which only Start can appear, so the general loop
    // below must not run for them.
    if (isCalendarRow()) {
        showMeetingButtonsForCalendar(show);
        return;
    }
    // Buttons that are not to show are hidden without asking the business
    // layer about the row.
    for (long tag = kStartTag; tag <= kCopyTag; ++tag) {
        // m_alwaysShowActionButtons can stand in for show, but it does not override the rules for
        // a single button: on a webinar row Edit stays hidden even with both set. The loop relies
        // on the meeting tags being consecutive, 100 to 104; a new meeting button needs a tag
        // inside that range.
        if (const ui::ViewRef button = viewWithTag(tag))
            button->setHidden(!(show || m_alwaysShowActionButtons) || isHiddenMeetingListButton(tag));
    }
    relayoutMeetingButtons();
}

// Decides by the row alone, whatever the mouse is doing. A personal row has no Delete, and it
// loses Start while the personal number is used for instant meetings. Webinar rows lose Edit,
// Delete and Copy but keep Start. Without a record or a helper the webinar test fails and those
// three stay available.
bool VPMeetingListItemView::isHiddenMeetingListButton(long tag) const
{
    const VPMeetingListContentRef record = content();
    const bool personal = isPersonalRow();
    switch (tag) {
    case kHiddenSlotTag: return true;
    case kStartTag: return personal && mlAlwaysUsePMI();
    case kDeleteTag:
        if (personal)
            return true;
        // Delete on a row that is not personal goes on to the same webinar test as Edit and Copy.
        [[fallthrough]];
    case kEditTag:
    case kCopyTag: {
        VPMeetingListHelper* helper = meetinglist::listHelper();
        return record && helper && helper->isWebinarMeetingNumber(record->numberOfMeeting);
    }
    default: return false;
    }
}

void VPMeetingListItemView::showMeetingButtonsForCalendar(bool show)
{
    if (!isCalendarRow())
        return;
    // Of tags 100 to 104 only 100, Start, follows show; the other four are hidden either way. The
    // always-show flag is not consulted here.
    for (long tag = kStartTag; tag <= kCopyTag; ++tag) {
        if (const ui::ViewRef button = viewWithTag(tag))
            button->setHidden(tag == kStartTag ? !show : isHiddenMeetingListButtonForCalendar(tag));
    }
    relayoutMeetingButtons();
}

bool VPMeetingListItemView::isHiddenMeetingListButtonForCalendar(long tag) const { return isCalendarRow() && tag != kStartTag; }

// The calendar-configuration row sits above row 2 while calendar
// integration is offered but not connected; else row 1 follows the
// personal meeting.
bool VPMeetingListItemView::needShowButtonsByDefault(long row) const
{
    // With the configuration row present, row 2 shows its buttons without the mouse and row 1 does
    // not; otherwise it is the reverse. A missing controller counts as no configuration row,
    // giving row 1.
    VPMeetingListMainController* list = mlButtonsListController();
    const bool configRowAbove = list && list->calendarOfferedButNotConnected();
    return row == (configRowAbove ? 2 : 1);
}

// Chooses between the two button families by the list on screen. An upcoming row shows its buttons
// when it is the default row or under the mouse, a recording only under the mouse. Since one view
// serves both lists, hovering also hides the other family, which an earlier record may have left
// visible. Without a record nothing is touched.
void VPMeetingListItemView::updateButtonsShowing()
{
    if (!content())
        return;
    if (isShowingUpcoming()) {
        showMeetingButtons(needShowButtonsByDefault(indexInTableView()) || hovered());
        if (hovered())
            showHistoryButtons(false);
        return;
    }
    showHistoryButtons(hovered());
    if (hovered())
        showMeetingButtons(false);
}

void VPMeetingListItemView::updateMeetingButtonsByNumber(bool enabled)
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // A meeting in progress disables Start even when enabled is true, because a second one cannot
    // be started from the list; Edit and Delete follow enabled alone.
    if (auto start = m_outlets.start.lock())
        start->setEnabled(helper && helper->isInMeeting() ? false : enabled);
    for (const auto* outlet : { &m_outlets.edit, &m_outlets.deleteMeeting }) {
        if (auto button = outlet->lock())
            button->setEnabled(enabled);
    }
}

void VPMeetingListItemView::updateMeetingButtonsByPMISettingsUpdate()
{
    const VPMeetingListContentRef record = content();
    // The setting affects only the personal meeting's Start, so other rows and recordings have
    // nothing to refresh.
    if (!record || !record->isUpcoming || !isPersonalRow())
        return;
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // The buttons show when this meeting heads the upcoming list, and the mouse is not asked.
    // Going through showMeetingButtons makes Start's hidden state be worked out again from the new
    // setting.
    showMeetingButtons(helper && helper->isFirstMeetingNumberOnUpcomingList(record->numberOfMeeting));
}

void VPMeetingListItemView::updateAlwaysUsePMIButton()
{
    const auto check = m_outlets.alwaysUsePMI.lock();
    if (!check || !isPersonalRow())
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    check->setState(mlAlwaysUsePMI() ? ui::ControlState::On : ui::ControlState::Off);
    // When the setting is switched on from the web the box is greyed, so it shows the state but
    // cannot be changed here. Without the helper the box is off and enabled.
    check->setEnabled(!(util && util->isAlwaysUsePMIEnabledOnWeb()));
    check->setHidden(false);
}

void VPMeetingListItemView::updateButtonsForCalendarMeeting()
{
    const auto start = m_outlets.start.lock();
    if (!start)
        return;
    const bool calendar = isCalendarRow();
    // The title goes in before the sizing so that the width fits the new word. A reused view may
    // still carry "Join" from a calendar row, hence both cases set it.
    start->setTitle(VPBundleHelper::localizedString(calendar ? "Join" : "Start"));
    sizeToFitWithMinWidth(*start, kButtonMinWidth);
    if (!calendar) {
        relayoutMeetingButtons();
        return;
    }
    // A calendar row starts with all five hidden, Start included; showMeetingButtonsForCalendar
    // brings Start back when it is to show.
    for (long tag = kStartTag; tag <= kCopyTag; ++tag)
        viewWithTag(tag)->setHidden(true);
}

// ---- Recording buttons ----

void VPMeetingListItemView::showHistoryButtons(bool show)
{
    // Covers tags 105 to 111. The helper is asked whether to hide, hence the inverted flag.
    for (long tag = kPlayTag; tag <= kDeleteHistoryTag; ++tag) {
        if (const ui::ViewRef button = viewWithTag(tag))
            button->setHidden(getHistoryButtonHideOrNot(tag, !show));
    }
    if (show) {
        relayoutRecordedButtons();
        adjustHistoryButtons();
    }
    relayoutMeetingInfos();
}

bool VPMeetingListItemView::isCloudRecording() const
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    VPMeetingListMainController* list = helper ? helper->meetingListController() : nullptr;
    return list && list->isSelectedCMR(this);
}

bool VPMeetingListItemView::hasAudioFile() const
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->isAudioFileAvaliableAtRecordPath(recordedFilePath());
}

bool VPMeetingListItemView::getHistoryButtonHideOrNot(long tag, bool hide) const
{
    // Settled first, so that hiding needs neither the pop-up's count nor the checks on the
    // recording.
    if (hide)
        return true;
    // The number of files is read from the play pop-up, so updateHistoryRecordingPaths must have
    // filled it first. One path leaves it with 0 items, which selects the single buttons; three
    // paths give 3 items and select the pop-ups. For a cloud recording only Open, as button or
    // pop-up, survives.
    const auto videos = popUpWithTag(kPlayPopUpTag);
    const bool several = videos && videos->numberOfItems() >= 2;
    const bool cloud = isCloudRecording();
    switch (tag) {
    case kPlayTag: return cloud || several;
    case kPlayPopUpTag: return cloud || !several;
    // The audio file check comes last, so it is made only when the other conditions would let the
    // button show.
    case kPlayAudioTag: return cloud || several || !hasAudioFile();
    case kPlayAudioPopUpTag: return cloud || !several || !hasAudioFile();
    case kOpenTag: return several;
    case kOpenPopUpTag: return !several;
    case kDeleteHistoryTag: return cloud;
    default: return false;
    }
}

void VPMeetingListItemView::adjustHistoryButtons()
{
    for (long tag = kStartTag; tag <= kCopyTag; ++tag)
        viewWithTag(tag)->setHidden(true);
    updateRecordedPlayButtonTitle();
}

void VPMeetingListItemView::updateRecordedPlayButtonTitle()
{
    // Despite its name, this outlet holds the button titled "Play Video" or "Convert", not an
    // audio button.
    const auto play = m_outlets.playAudio.lock();
    if (!play)
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const bool converted = util && util->isRecordedFileTranscodedAtPath(recordedFilePath());
    const std::string title = VPBundleHelper::localizedString(converted ? "Play Video" : "Convert");
    // An empty translation keeps the old title, and an unchanged one is not set again.
    if (!title.empty() && title != play->title())
        play->setTitle(title);
}

void VPMeetingListItemView::updatePlayButton(const base::Value& converted)
{
    const auto play = m_outlets.playAudio.lock();
    if (!play)
        return;
    const bool playable = converted.isNull() || converted.boolValue();
    play->setTitle(playable ? VPBundleHelper::localizedString("PLAY") : VPBundleHelper::localizedString("Convert"));
}

void VPMeetingListItemView::updateHistoryRecordingPaths(const std::vector<std::string>& paths)
{
    const auto videos = popUpWithTag(kPlayPopUpTag);
    const auto audios = popUpWithTag(kPlayAudioPopUpTag);
    const auto opens = popUpWithTag(kOpenPopUpTag);
    // Emptied first because the view is reused: entries of the previous recording would otherwise
    // stay and shift the indexes.
    for (const auto& popUp : { videos, audios, opens })
        popUp->removeAllItems();
    // A single file needs no menu, and the empty pop-ups are what tells getHistoryButtonHideOrNot
    // to use the single buttons. No paths at all also leaves them empty, since the loop does not
    // run.
    if (paths.size() == 1)
        return;
    // Asked once for the whole recording, so the audio menu gets an entry for every path or for
    // none. Its indexes therefore match those of the other two menus.
    const bool audio = hasAudioFile();
    for (size_t i = 1; i <= paths.size(); ++i) {
        const std::string number = std::to_string(i);
        videos->addItemWithTitle("Play Video " + number);
        if (audio)
            audios->addItemWithTitle("Play Audio " + number);
        opens->addItemWithTitle("Open File " + number);
    }
}
