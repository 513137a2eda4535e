/*
 * Runs the meeting list pane: it decides which rows the table shows, upcoming meetings or
 * recordings, and which tab is in front, the list, a loading view, an error or an empty prompt.
 * The selected segment picks the rows; showRows prepares answers for the reload and hands them to
 * updateDisplayList, which passes them to the array controller behind the table. showListOrPrompt
 * then looks at the displayed rows to choose the tab, so it must follow. The KWM build has
 * recordings in its first segment. Outlets must be set before awakeFromNib, and cleanUp ends the
 * work.
 */
#include "mainwindow/VPMeetingListMainController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/list/MeetingListTexts.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/BindAction.h"

// The setup is kept out of the constructor because init registers the controller with the list
// helper through self(), which needs the shared pointer to exist already.
std::shared_ptr<VPMeetingListMainController> VPMeetingListMainController::create()
{
    std::shared_ptr<VPMeetingListMainController> controller(new VPMeetingListMainController());
    controller->init();
    return controller;
}

void VPMeetingListMainController::init()
{
    m_initialized = true;
    m_refreshCalendarConfigTimer = nullptr;
    m_maxRefreshTimes = 0;
    updateLastCalendarConfigWithProfile();
    registerWithListHelper();
}

// Observations, delayed calls and the timer end with the controller.
VPMeetingListMainController::~VPMeetingListMainController()
{
    if (m_refreshCalendarConfigTimer)
        m_refreshCalendarConfigTimer->invalidate();
}

// Called from init and again from awakeFromNib, so a helper that was not there at creation still
// learns of the controller. The row views reach it through that helper.
void VPMeetingListMainController::registerWithListHelper()
{
    if (VPMeetingListHelper* helper = meetinglist::listHelper())
        helper->setMeetingListController(self<VPMeetingListMainController>());
}

// The table shows the displayed rows through the array controller its
// content is bound to.
void VPMeetingListMainController::setOutlets(Outlets outlets)
{
    m_outlets = std::move(outlets);
    if (m_outlets.meetingListTableView)
        m_outlets.meetingListTableView->bind(ui::kContentBinding, m_displayingListController, ui::kArrangedObjectsKeyPath);
}

// Replaces the rows without clearing the selection or asking for a reload, unlike
// updateDisplayList.
void VPMeetingListMainController::setDisplayingList(std::vector<VPMeetingListContentRef> list)
{
    m_displaying = shownRowsOf(std::move(list));
    displayingListDidChange();
}

VPMeetingListMainController::ShownRows VPMeetingListMainController::shownRowsOf(std::vector<VPMeetingListContentRef> rows)
{
    ShownRows shown;
    // The values are copied out before the rows are moved on the next line; in the other order
    // they would come out empty. Both lists are constant and shared, as is the height store, so
    // copying a ShownRows copies pointers, and heights measured through one copy are seen by all.
    shown.values = std::make_shared<const std::vector<base::Value>>(rows.begin(), rows.end());
    shown.rows = std::make_shared<const std::vector<VPMeetingListContentRef>>(std::move(rows));
    shown.heights = std::make_shared<KeptHeights>();
    return shown;
}

void VPMeetingListMainController::displayingListDidChange() { m_displayingListController->setSharedContent(m_displaying.values); }

void VPMeetingListMainController::awakeFromNib()
{
    registerWithListHelper();
    m_upcomingList.clear();
    setHistoryList({});
    m_calendarMeetingList.clear();
    // Comes after both source lists are emptied and before displayMergedUpcomingList asks for the
    // kept rows, so that rows merged earlier are not shown again.
    upcomingRowsChanged();
    const bool kwm = VMProductBuildMgr::isBuildForKWM();
    if (m_outlets.meetingListType)
        m_outlets.meetingListType->setSelectedSegment(kUpcomingSegment);
    // In the KWM build the first segment holds recordings, so history is shown there, without
    // personal-row flags.
    if (kwm)
        showRows(shownHistory(), nullptr);
    else
        displayMergedUpcomingList();
    if (m_outlets.retryButton)
        m_outlets.retryButton->setTitle(VPBundleHelper::localizedString("Retry"));
    if (kwm && m_outlets.refreshButton)
        m_outlets.refreshButton->setHidden(true);
    if (m_outlets.waitingProgress)
        m_outlets.waitingProgress->setUsesThreadedAnimation(false);
    bindListControls();
    observeCalendarNotifications();
}

// The layout's wiring: the list-type control switches lists, the refresh and
// "Retry" buttons list again.
void VPMeetingListMainController::bindListControls()
{
    const auto owner = self<VPMeetingListMainController>();
    ui::bindAction(m_outlets.meetingListType, owner, &VPMeetingListMainController::onSwitchMeetingListType, "onSwitchMeetingListType:");
    ui::bindAction(m_outlets.refreshButton, owner, &VPMeetingListMainController::onRefreshMeetList, "onRefreshMeetList:");
    ui::bindAction(m_outlets.retryButton, owner, &VPMeetingListMainController::onRefreshMeetList, "onRefreshMeetList:");
}

void VPMeetingListMainController::observeCalendarNotifications()
{
    // Dropping earlier subscriptions first keeps a second call from handling each notification
    // twice. The callbacks hold a plain pointer to the controller, so the subscriptions must not
    // outlive it.
    m_subscriptions.cancelAll();
    m_subscriptions.observe("Noti_Refresh_CalendarConfig", nullptr,
                            [this](const base::Notification& notification) { onRefreshCalendarConfig(notification); });
    m_subscriptions.observe("Noti_CalendarConfigReady", nullptr,
                            [this](const base::Notification& notification) { onCalendarConfigReady(notification); });
}

// Notifications, delayed calls and the timer are stopped before the state they use is reset. The
// helper lets go of the controller last; from then on row views find no controller and fall back
// to their defaults.
void VPMeetingListMainController::cleanUp()
{
    m_subscriptions.cancelAll();
    m_delayed.cancelAll();
    releaseTimer();
    m_maxRefreshTimes = 0;
    m_outlets.waitingProgress = nullptr;
    if (VPMeetingListHelper* helper = meetinglist::listHelper())
        helper->setMeetingListController({});
}

void VPMeetingListMainController::updateDisplayList(const std::vector<VPMeetingListContentRef>& list)
{
    // Wrapping a plain list gives it a fresh height store, so no heights carry over from earlier
    // rows.
    updateDisplayList(shownRowsOf(list));
}

// The selection is cleared while the old rows are still in place; a selected row 3 would otherwise
// become row 3 of an unrelated list. The reload comes last so that the table reads the new
// content.
void VPMeetingListMainController::updateDisplayList(const ShownRows& shown)
{
    if (m_outlets.meetingListTableView)
        m_outlets.meetingListTableView->deselectAll();
    m_displaying = shown;
    displayingListDidChange();
    if (m_outlets.meetingListTableView)
        m_outlets.meetingListTableView->reloadData();
}

// ---- Which list ----

long VPMeetingListMainController::selectedListType() const
{
    // Without the segment control the list counts as upcoming.
    return m_outlets.meetingListType ? m_outlets.meetingListType->selectedSegment() : kUpcomingSegment;
}

bool VPMeetingListMainController::isShowingUpcoming() { return selectedListType() == kUpcomingSegment; }

bool VPMeetingListMainController::isShowingRecorded() const
{
    // In the KWM build the first segment is the recorded list. isShowingUpcoming compares the
    // segment alone, so there both methods answer true for it.
    return selectedListType() == (VMProductBuildMgr::isBuildForKWM() ? kUpcomingSegment : kRecordedSegment);
}

void VPMeetingListMainController::displayMergedUpcomingList()
{
    // Must run before the next line, which reads the personal flags out of m_keptUpcoming.
    const ShownRows& rows = keptUpcomingRows();
    showRows(rows, &m_keptUpcoming->personal);
}

// Works out once what would otherwise be asked again for each row, and keeps it in m_reloadAnswers
// only while the table reloads. The answers hold plain pointers to the flags and heights, so they
// are dropped right afterwards, before either can change.
void VPMeetingListMainController::showRows(const ShownRows& rows, const std::vector<bool>* personalRows)
{
    ReloadAnswers answers;
    answers.integrationActive = calendarIntegrationActive();
    answers.configRowShown = needAddCalendarConfigItem();
    answers.configRow = rowCalendarConfigItem();
    // The flags are matched to rows by position, so a list of another length is not used at all.
    answers.personal = personalRows && personalRows->size() == rows.rows->size() ? personalRows : nullptr;
    const HeightTerms terms { isShowingUpcoming(), answers.integrationActive, answers.configRowShown, answers.configRow };
    KeptHeights& kept = *rows.heights;
    // Heights survive a reload as long as everything they depend on is the same. Otherwise the
    // store starts over: five rows give five entries of -1, meaning not measured, and an
    // unmeasured count of 5.
    if (!(kept.terms == terms) || kept.heights.size() != rows.rows->size()) // other terms, or never measured
        kept = KeptHeights { terms, std::vector<double>(rows.rows->size(), -1), rows.rows->size() };
    answers.heights = rows.heights.get();
    m_reloadAnswers = answers;
    updateDisplayList(rows);
    m_reloadAnswers.reset();
}

// Takes effect only during a reload begun by showRows; at other times there is no store to write
// to. Negative heights are refused because a negative entry marks a row as not measured.
void VPMeetingListMainController::keepRowHeight(long row, double height)
{
    KeptHeights* kept = m_reloadAnswers ? m_reloadAnswers->heights : nullptr;
    if (!kept || row < 0 || static_cast<size_t>(row) >= kept->heights.size() || height < 0)
        return;
    double& keptHeight = kept->heights[static_cast<size_t>(row)];
    // Counted down only on the first measurement. With five rows, keeping 60 for row 2 brings the
    // count from 5 to 4, and keeping 64 for it later leaves 4.
    if (keptHeight < 0)
        --kept->unmeasured;
    keptHeight = height;
}

// Judges by the rows on display, so the caller must have shown the new ones first.
void VPMeetingListMainController::showListOrPrompt(bool upcoming)
{
    if (!displayingList().empty())
        showMeetingListView();
    else if (upcoming)
        showNoMeetingListPrompt();
    else
        showNoRecordingsPrompt();
}

void VPMeetingListMainController::onSwitchMeetingListType()
{
    const long segment = selectedListType();
    // This build has recordings in the first segment and nothing behind the others, so any other
    // choice is ignored.
    if (VMProductBuildMgr::isBuildForKWM()) {
        if (segment != kUpcomingSegment)
            return;
        showRows(shownHistory(), nullptr);
        if (m_outlets.refreshButton)
            m_outlets.refreshButton->setHidden(true);
        showListOrPrompt(false);
        return;
    }
    if (segment == kUpcomingSegment) {
        displayMergedUpcomingList();
        if (m_outlets.refreshButton)
            m_outlets.refreshButton->setHidden(false);
        updateButtonsByCallStatus();
        showListOrPrompt(true);
        return;
    }
    showRows(shownHistory(), nullptr);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Recordings can be refreshed only where cloud recording is supported; without the helper the
    // button is hidden too.
    if (m_outlets.refreshButton)
        m_outlets.refreshButton->setHidden(!(util && util->isSupportCMR()));
    showListOrPrompt(false);
}

void VPMeetingListMainController::onRefreshMeetList()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    const long segment = selectedListType();
    if (segment == kUpcomingSegment) {
        refreshCalendarConfig(1);
        // The loading view is shown before the helper is asked, because it empties the displayed
        // rows. Called afterwards it would wipe out an answer that had already arrived.
        startLoadingAnimation();
        if (helper)
            helper->refreshMeetingList();
    } else if (segment == kRecordedSegment) {
        startLoadingAnimation();
        if (helper)
            helper->refreshMeetingHistory();
    }
}

void VPMeetingListMainController::onSelectMeetingListTabView()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // A load already under way is left to finish rather than joined by a second check.
    if (helper && !helper->isLoadingMeetingList())
        helper->check4MeetingUpdate();
}

// ---- Views ----

void VPMeetingListMainController::selectListTab(const char* identifier)
{
    // The identifiers passed in, such as "List" or "NoItems", must match those given to the tabs
    // in the layout.
    if (m_outlets.listTabView)
        m_outlets.listTabView->selectTabViewItemWithIdentifier(base::Value(std::string(identifier)));
}

void VPMeetingListMainController::showMeetingListView()
{
    if (VMProductBuildMgr::isBuildForKWM() && selectedListType() == kUpcomingSegment) {
        showKWMMeetingList();
        return;
    }
    selectListTab("List");
    // Cancelling first merges calls in quick succession: three within the delay update the buttons
    // once, counted from the last. It drops everything waiting in m_delayed, so a delayed call
    // added there for another purpose would be lost as well.
    m_delayed.cancelAll();
    m_delayed.afterDelay(kButtonsDelay, [this] { updateMeetingButtons(); });
}

void VPMeetingListMainController::showListErrorView()
{
    if (VMProductBuildMgr::isBuildForKWM()) {
        showKWMMeetingList();
        return;
    }
    selectListTab("Error");
}

void VPMeetingListMainController::startLoadingAnimation()
{
    selectListTab("Loading");
    // Only the displayed rows are emptied; the lists they came from keep their contents.
    setDisplayingList({});
    if (m_outlets.waitingProgress)
        m_outlets.waitingProgress->startAnimation();
}

// Stops the indicator but leaves the loading tab in front; the caller has to choose the next tab.
void VPMeetingListMainController::stopLoadingAnimation()
{
    if (m_outlets.waitingProgress)
        m_outlets.waitingProgress->stopAnimation();
}

void VPMeetingListMainController::showNoMeetingListPrompt()
{
    if (VMProductBuildMgr::isBuildForKWM()) {
        showKWMMeetingList();
        return;
    }
    setNoItemImage(VPBundleHelper::getImageByName("nomeetingItems"));
    setNoItemTitle(VPBundleHelper::localizedString("No Upcoming Meetings", "No Upcoming Meetings"));
    setNoItemContent(VPBundleHelper::localizedString("The scheduled meetings will be listed here.",
                                                     "The scheduled meetings will be listed here."));
    selectListTab("NoItems");
    if (VMSIPWarningDlgController* warning = meetinglist::sipWarningDlgMgr())
        warning->closeWhenDelegateRelease(this);
}

// Shares its tab with the upcoming prompt, so the image, title and text are all set each time; one
// left out would still show the other list's.
void VPMeetingListMainController::showNoRecordingsPrompt()
{
    setNoItemImage(VPBundleHelper::getImageByName("norecordingItems"));
    setNoItemTitle(VPBundleHelper::localizedString("No Recorded Files", "No Recorded Files"));
    setNoItemContent(VPBundleHelper::localizedString("The recorded files will be listed here.",
                                                     "The recorded files will be listed here."));
    selectListTab("NoItems");
}

// Stands in for the empty and error views of the KWM build, and for the list itself while the
// first segment is selected.
void VPMeetingListMainController::showKWMMeetingList()
{
    if (m_outlets.kwmImage)
        m_outlets.kwmImage->setImage(VPBundleHelper::resBundleImageForResource("icon_kwm_NoMeetings", "png"));
    if (m_outlets.kwmText)
        m_outlets.kwmText->setStringValue(VPBundleHelper::localizedString("The scheduled meetings will be listed here."));
    selectListTab("kwm");
}

void VPMeetingListMainController::setNoItemImage(const ui::ImageRef& image)
{
    if (m_outlets.noItemImage)
        m_outlets.noItemImage->setImage(image);
}

void VPMeetingListMainController::setNoItemTitle(const std::string& title)
{
    if (m_outlets.noItemTitle)
        m_outlets.noItemTitle->setStringValue(title);
}

void VPMeetingListMainController::setNoItemContent(const std::string& content)
{
    if (m_outlets.noItemContent)
        m_outlets.noItemContent->setStringValue(content);
}

std::string VPMeetingListMainController::getCurrentLanguage() { return meetinglist::currentLanguage(); }

void VPMeetingListMainController::showUpcomingMeetingList() { m_externalRequests.note("showUpcomingMeetingList", ""); }

void VPMeetingListMainController::showRecordList() { m_externalRequests.note("showRecordList", ""); }
