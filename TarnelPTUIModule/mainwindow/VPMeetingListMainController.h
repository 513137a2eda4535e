#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "ui/ArrayController.h"
#include "mainwindow/VPMeetingListContent.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/ImageView.h"
#include "ui/ProgressIndicator.h"
#include "ui/SegmentedControl.h"
#include "ui/TabView.h"
#include "core/ExternalRequestLog.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

class VMCalendarItemAdapter;
class VMHistoryItemAdapter;
class VPMeetingItemAdapter;

// The meeting list of the main window's meetings tab: turns the business
// layer's upcoming meetings, calendar events and recordings into rows, merges
// and orders the upcoming rows (personal meeting, calendar-configuration row,
// dated meetings and events by start, recurring meetings by name), chooses
// the visible view of the list (list, loading, error, empty prompt, KWM
// panel), scrolls to the first meeting still to come, keeps the rows'
// buttons in step with the meeting in progress and, after the user went to
// connect a calendar, asks for the calendar configuration every 15 s.
//
// An object of the main window's layout: the layout makes it (init) and
// hands it its views (setOutlets, then awakeFromNib); the main window is the
// table's data source and reads the rows from here. Business results arrive
// through the list helper, which holds this controller without retaining it.
class VPMeetingListMainController : public base::Object {
public:
    static constexpr double kCalendarRefreshInterval = 15.0;
    static constexpr double kButtonsDelay = 0.01;
    static constexpr double kUpcomingRowHeight = 117;
    static constexpr double kCalendarConfigRowHeight = 40;
    static constexpr double kHostLineExtraHeight = 20;
    static constexpr long kUpcomingSegment = 0;
    static constexpr long kRecordedSegment = 1;
    static constexpr int64_t kNotFoundNumber = INT64_MAX;

    // The views of the list area (not owned: the layout holds them).
    struct Outlets {
        ui::TableViewRef meetingListTableView;
        ui::SegmentedControlRef meetingListType;
        ui::ProgressIndicatorRef waitingProgress;
        ui::TabViewRef listTabView;
        ui::ButtonRef refreshButton;
        ui::ImageViewRef noItemImage;
        ui::TextFieldRef noItemTitle;
        ui::TextFieldRef noItemContent;
        ui::ButtonRef retryButton;
        ui::ImageViewRef kwmImage;
        ui::TextFieldRef kwmText;
    };

    static std::shared_ptr<VPMeetingListMainController> create();
    ~VPMeetingListMainController() override;

    void setOutlets(Outlets outlets);
    const Outlets& outlets() const { return m_outlets; }
    void awakeFromNib();
    virtual void cleanUp();

    // ---- Rows ----
    const std::vector<VPMeetingListContentRef>& displayingList() const { return *m_displaying.rows; }
    void setDisplayingList(std::vector<VPMeetingListContentRef> list);
    // While the table reloads the shown list: the height kept for `row`, or
    // none; the table's delegate keeps what it measured for the next time.
    std::optional<double> keptRowHeight(long row) const
    {
        const KeptHeights* kept = m_reloadAnswers ? m_reloadAnswers->heights : nullptr;
        const double height = kept && row >= 0 && static_cast<size_t>(row) < kept->heights.size() ? kept->heights[static_cast<size_t>(row)] : -1;
        return height < 0 ? std::nullopt : std::optional<double>(height);
    }
    void keepRowHeight(long row, double height);
    // While the table reloads the shown list: every row's kept height, once
    // a reload measured them all under the terms that hold now; else null.
    const std::vector<double>* keptRowHeights() const
    {
        const KeptHeights* kept = m_reloadAnswers ? m_reloadAnswers->heights : nullptr;
        return kept && kept->unmeasured == 0 ? &kept->heights : nullptr;
    }
    // The array controller the table's content is bound to: its arranged
    // objects are the displayed rows.
    const ui::ArrayControllerRef& displayingListController() const { return m_displayingListController; }
    const std::vector<VPMeetingListContentRef>& upcomingList() const { return m_upcomingList; }
    void setUpcomingList(std::vector<VPMeetingListContentRef> list);
    const std::vector<VPMeetingListContentRef>& historyList() const { return m_historyList; }
    void setHistoryList(std::vector<VPMeetingListContentRef> list);
    const std::vector<VPMeetingListContentRef>& calendarMeetingList() const { return m_calendarMeetingList; }
    void setCalendarMeetingList(std::vector<VPMeetingListContentRef> list);
    const ui::ProgressIndicatorRef& waitingProgress() const { return m_outlets.waitingProgress; }
    void setWaitingProgress(ui::ProgressIndicatorRef progress) { m_outlets.waitingProgress = std::move(progress); }

    // Deselects every row, shows a copy of `list` and reloads the table.
    void updateDisplayList(const std::vector<VPMeetingListContentRef>& list);
    // The upcoming rows as displayed: built anew, ordered, indexed.
    std::vector<VPMeetingListContentRef> getDisplayMeetingListForUncoming();
    void addUpcomingMeetingList(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void addCalendarMeetingListToDisplay(const std::shared_ptr<VMCalendarItemAdapter>& item);
    void addHistoryMeetingList(const std::shared_ptr<VMHistoryItemAdapter>& item);

    // ---- From the list helper ----
    void refreshAfterMeetingListReady(const std::vector<std::shared_ptr<VPMeetingItemAdapter>>& items);
    void onListMeetingFailed(int result);
    void refreshAfterMeetingHistoryReady(const std::vector<std::shared_ptr<VMHistoryItemAdapter>>& items);
    void onListCalendarReady(const std::vector<std::shared_ptr<VMCalendarItemAdapter>>& items);
    void onListCalendarFailed(int) { }
    void onSelectMeetingListTabView();
    void updateIncomingMeetingStatusOnList(int64_t, int) { updateButtonsByCallStatus(); }
    int64_t getFirstMeetingNumberOnUpcomingList() const;

    // ---- Actions ----
    void onSwitchMeetingListType();
    void onRefreshMeetList();

    // ---- Views ----
    void showMeetingListView();
    void showListErrorView();
    void showNoMeetingListPrompt();
    virtual void showNoRecordingsPrompt();
    void showKWMMeetingList();
    void startLoadingAnimation();
    // Sent by the partner softphone bridge; this client carries neither out:
    // each is only noted.
    virtual void showUpcomingMeetingList();
    virtual void showRecordList();
    const ExternalRequestLog& externalRequests() const { return m_externalRequests; }
    void stopLoadingAnimation();
    void setNoItemImage(const ui::ImageRef& image);
    void setNoItemTitle(const std::string& title);
    void setNoItemContent(const std::string& content);

    // ---- Questions of the main window and the row views ----
    virtual bool isShowingUpcoming();
    long selectedListType() const;
    // The recorded list is segment 1, or segment 0 in the KWM edition.
    bool isShowingRecorded() const;
    virtual bool needAddCalendarConfigItem();
    virtual long rowCalendarConfigItem();
    double getItemRowHeightForUpcoming(long row, double curViewHeight);
    bool isPersonalMeetingItem(long row) const;
    // Calendar integration is enabled for the account, neither calendar connected.
    bool calendarOfferedButNotConnected() const;
    bool isSelectedCMR(const ui::View* rowView) const;
    int64_t getSelectedOriginalMeetingNumber(const ui::View* rowView) const;

    // ---- Buttons, scrolling ----
    // Tells the row views on screen; a row view that comes on screen later
    // is told when it comes (rowViewAdded).
    void updateButtonsByCallStatus();
    void updateMeetingButtons();
    // The table added the row's views: its buttons follow the meeting in
    // progress as last told.
    void rowViewAdded(long row);
    bool isPastMeeting(const VPMeetingListContent& row) const;
    ui::Point getNeedScrollPos();
    void scrollToPos();
    void onDeleteMeeting(int64_t meetingNumber);

    // ---- Calendar configuration ----
    void onRefreshCalendarConfig(const base::Notification& notification);
    void refreshCalendarConfig(int64_t times);
    void onCalendarConfigReady(const base::Notification& notification);
    void onTimeOut();
    void releaseTimer();
    bool isCalendarConfigChanged();
    void updateLastCalendarConfigWithProfile();
    bool hasRefreshTimer() const { return m_refreshCalendarConfigTimer && m_refreshCalendarConfigTimer->isValid(); }
    int64_t maxRefreshTimes() const { return m_maxRefreshTimes; }

    static std::string getCurrentLanguage();

protected:
    VPMeetingListMainController() = default;

private:
    void init();
    void registerWithListHelper();
    void observeCalendarNotifications();
    void bindListControls();
    void selectListTab(const char* identifier);
    void showListOrPrompt(bool upcoming);
    void displayMergedUpcomingList();
    bool calendarIntegrationActive() const;
    ui::View* rowViewAt(long row, bool makeIfNecessary) const;
    void displayingListDidChange();
    long rowOfView(const ui::View* rowView) const;
    // A list as the table shows it: its rows and their values for the
    // table's content, made once when the list changes and handed over as
    // they are each time the list is shown again.
    struct KeptHeights;
    struct ShownRows {
        std::shared_ptr<const std::vector<VPMeetingListContentRef>> rows;
        ui::ArrayController::Content values;
        std::shared_ptr<KeptHeights> heights; // shared by every copy
    };
    static ShownRows shownRowsOf(std::vector<VPMeetingListContentRef> rows);
    void updateDisplayList(const ShownRows& shown);
    // The merged upcoming rows, ordered once per change of the lists they
    // come from (or of the configuration row), shown again as they are.
    std::vector<VPMeetingListContentRef> mergeUpcomingRows(bool withConfigRow, std::vector<bool>* personal);
    const ShownRows& keptUpcomingRows();
    void upcomingRowsChanged() { m_keptUpcoming.reset(); }
    // The recorded rows as shown, made again after the recorded list changed.
    const ShownRows& shownHistory();
    // Shows the rows; while the table reloads them it asks each row's height
    // and kind, answered from what holds for the whole reload.
    void showRows(const ShownRows& rows, const std::vector<bool>* personalRows);
    bool isBusyRow(long row) const;
    void tellCallStatus(ui::View& rowView);

    Outlets m_outlets;
    ShownRows m_displaying { shownRowsOf({}) };
    ui::ArrayControllerRef m_displayingListController { ui::ArrayController::create() };
    std::vector<VPMeetingListContentRef> m_upcomingList;
    std::vector<VPMeetingListContentRef> m_historyList;
    std::optional<ShownRows> m_shownHistory;
    std::vector<VPMeetingListContentRef> m_calendarMeetingList;
    struct KeptUpcoming {
        ShownRows rows;
        std::vector<bool> personal; // by row, as the order found it
        bool withConfigRow { false };
    };
    std::optional<KeptUpcoming> m_keptUpcoming;
    // What the rows' heights and kinds depend on, read once per reload.
    struct ReloadAnswers {
        bool integrationActive { false };
        bool configRowShown { false };
        long configRow { 0 };
        const std::vector<bool>* personal { nullptr };
        KeptHeights* heights { nullptr };
    };
    // What the rows' heights depend on.
    struct HeightTerms {
        bool showingUpcoming { false };
        bool integrationActive { false };
        bool configRowShown { false };
        long configRow { 0 };
        bool operator==(const HeightTerms&) const = default;
    };
    // Row heights as a reload of a shown list measured them, kept with the
    // list and what they depended on: showing the list again under the same
    // terms measures nothing.
    struct KeptHeights {
        HeightTerms terms;
        std::vector<double> heights; // < 0 while not measured
        size_t unmeasured { 0 };
    };
    std::optional<ReloadAnswers> m_reloadAnswers;
    // The meeting in progress as the row buttons were last told of it.
    struct CallStatus {
        bool inMeeting { false };
        int64_t activeNumber { 0 };
    };
    std::optional<CallStatus> m_callStatus;
    std::shared_ptr<base::Timer> m_refreshCalendarConfigTimer;
    int64_t m_maxRefreshTimes { 0 };
    bool m_lastEnableVelaCalendar { false };
    bool m_lastCanAccessGoogleCalendar { false };
    bool m_lastCanAccessOutlookCalendar { false };
    bool m_initialized { false };
    base::Subscriptions m_subscriptions;
    // The delayed button refresh aimed at the controller.
    base::Subscriptions m_delayed;
    // The delayed messages to the row views (not the controller's own).
    base::Subscriptions m_rowDelayed;
    ExternalRequestLog m_externalRequests;
};
