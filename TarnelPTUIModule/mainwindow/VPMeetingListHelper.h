#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

class VMHistoryItemAdapter;
class VMMeetingItemDeletingConfirm;
class VPMeetingItemAdapter;
class VPMeetingListActionImp;
class VPMeetingListMainController;

// The non-visual half of the main window's meeting list, one for the module
// (the root makes it and hands it out as its meeting list controller): it
// observes the business layer's listing, update and delete results and the
// calendar listings and feeds them to the list controller, answers
// questions about meetings by number, and carries every action of a row to
// the action object. Nothing reaches the list controller while the main
// window is not available.
class VPMeetingListHelper : public base::Object {
public:
    static constexpr int kDeleteMeeting = 1;
    static constexpr int kDeleteRecording = 0;
    static constexpr int kErrorTipType = 3;

    static std::shared_ptr<VPMeetingListHelper> create();
    ~VPMeetingListHelper() override;

    // The list controller, only while the main window is available.
    virtual VPMeetingListMainController* meetingListController();
    // Held without retaining it; the controller clears it when it cleans up.
    void setMeetingListController(const std::weak_ptr<VPMeetingListMainController>& controller);

    // ---- The business lists ----
    // In the KWM edition the personal meeting is left out.
    std::vector<std::shared_ptr<VPMeetingItemAdapter>> getMeetingListArray();
    std::vector<std::shared_ptr<VMHistoryItemAdapter>> getMeetingHistoryArray();
    void refreshMeetingList();
    void refreshMeetingHistory();
    void check4MeetingUpdate();
    bool isLoadingMeetingList();
    std::shared_ptr<VPMeetingItemAdapter> getMeetingInfoByNumber(int64_t number);
    std::shared_ptr<VMHistoryItemAdapter> getHistoryInfoByNumber(int64_t historyID);

    // ---- Questions by meeting number (NO for 0 or an unknown number) ----
    bool isTodaysMeetingNumber(int64_t number);
    bool isPersonalMeetingNumber(int64_t number);
    bool isWebinarMeetingNumber(int64_t number);
    bool isRecurringMeetingNumber(int64_t number);
    bool isFirstMeetingNumberOnUpcomingList(int64_t number);
    std::optional<int64_t> getActiveMeetingNumber();
    bool isInMeeting();
    // Calendar integration is active: a profile, the calendar enabled, and
    // Google or Outlook access.
    bool needShowHostInfo();

    // ---- From the main window ----
    virtual void onCallStatusChanged(int status);
    virtual void onSelectMeetingListTabView();

    // ---- Row actions ----
    virtual void onStartMeeting(int64_t number);
    void onEditMeeting(int64_t number);
    void onCopyURL(int64_t number);
    void onDeleteHistory(int64_t historyID);
    void onJoinMeeting(int64_t number);
    void onPlayRecording(const std::optional<std::string>& path);
    void onRevealRecording(const std::optional<std::string>& path);
    // Deletes, then shows the list's loading view until the next listing.
    void onDeleteMeeting(int64_t number);
    // Type 1 a meeting, 0 a recorded file.
    void showDeleteingItemConfirmWindow(int64_t number, int type);
    void closeDeleteingItemConfirmWindow();
    void showMeetingErrorInfo(const std::string& text);
    void showPairRoomWindow(int64_t) { }

    virtual void cleanup();

    VPMeetingListActionImp* actionImp() const { return m_actionImp.get(); }
    VMMeetingItemDeletingConfirm* deletingConfirmWindow() const { return m_deletingConfirmWindow.get(); }

protected:
    VPMeetingListHelper() = default;

private:
    void init();
    void initPSONotification() { }
    void cleanupPSO() { }
    void observe(const char* name, void (VPMeetingListHelper::*handler)(const base::Notification&));
    void onMeetingListReady(const base::Notification& notification);
    void onMeetingHistoryReady(const base::Notification& notification);
    void onMeetingUpdated(const base::Notification& notification);
    void onMeetingDeleted(const base::Notification& notification);
    void onCalendarListReady(const base::Notification& notification);
    void rebuildUpcomingRows();

    std::weak_ptr<VPMeetingListMainController> m_meetingListController;
    std::shared_ptr<VPMeetingListActionImp> m_actionImp;
    std::shared_ptr<VMMeetingItemDeletingConfirm> m_deletingConfirmWindow;
    bool m_initialized { false };
    base::Subscriptions m_subscriptions;
};
