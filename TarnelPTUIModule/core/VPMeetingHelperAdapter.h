#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "business/RoomDevice.h"
#include "core/VPAppAdapterBase.h"

class ITNPTMeetingHelper;
class VMHistoryItemAdapter;
class VMRoomCalloutDevice;
class VPMeetingItemAdapter;

// The helper adapter over the business layer's meeting helper: upcoming
// meetings and the meeting history, scheduling, updating and deleting,
// calendar files and Google Calendar links, and call-out to room systems; a
// few requests go to the application interface itself. Requests answer at
// once whether they were accepted; their outcome arrives as a sink event.
// Without the helper every operation answers nil, 0 or NO.
class VPMeetingHelperAdapter : public VPAppAdapterBase {
public:
    using MeetingList = std::vector<std::shared_ptr<VPMeetingItemAdapter>>;

    static std::shared_ptr<VPMeetingHelperAdapter> create();

    ITNPTMeetingHelper* getMeetingHelper() const;

    // ---- Meetings ----
    int getMeetingCount();
    std::shared_ptr<VPMeetingItemAdapter> getMeetingItemByIndex(int index);
    // An adapter also over a null item.
    std::shared_ptr<VPMeetingItemAdapter> getMeetingItemByID(std::string_view meetingID);
    std::shared_ptr<VPMeetingItemAdapter> getMeetingItemByNumber(std::string_view number);
    // Nil for a number the helper does not know.
    std::shared_ptr<VPMeetingItemAdapter> getMeetingItemByNO(int64_t number);
    // Stores the meetings about to start in `meetings` (when not null) only
    // when there are some; answers the helper's result.
    bool checkCloseUpcomingMeeting(MeetingList* meetings);
    std::shared_ptr<VPMeetingItemAdapter> createMeetingItem();
    void destroyMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& meeting);
    bool scheduleMeeting(const std::shared_ptr<VPMeetingItemAdapter>& meeting, std::string_view timeZone,
                         std::string_view host);
    bool updateMeeting(const std::shared_ptr<VPMeetingItemAdapter>& meeting, std::string_view timeZone);
    bool deleteMeeting(int64_t number);
    bool getMeetingInfo(std::string_view first, std::string_view number);
    bool getMeetingStatus(std::string_view first, std::string_view password);
    // The path of the calendar file written for the meeting; nil when none.
    std::optional<std::string> createIcsFileFromMeeting(const std::shared_ptr<VPMeetingItemAdapter>& meeting);
    bool addToGoogleCalendar(const std::shared_ptr<VPMeetingItemAdapter>& meeting);
    bool listMeetingUpcoming();
    bool isLoadingMeetingList();
    bool listMeetingHistory();
    void appendVPKToURLWithString(std::string_view url);
    bool modifyPersonalMeetingID(int64_t oldID, int64_t newID);
    void setAlwaysUsePMI(bool alwaysUse);
    int64_t getPMIMeetingNumber();
    void editWebinar(int64_t number);
    void checkIfNeedToListUpcomingMeeting();
    void setL10String(std::string_view text, std::string_view from, std::string_view to, std::string_view panelists,
                      std::string_view ccPanelists);
    // NO without a call for meeting number 0 or an empty code.
    bool sendMeetingParingCode(int64_t number, std::string_view code, bool isActiveMeeting);

    // ---- History ----
    bool deleteHistory(int64_t historyID);
    bool clearAllHistories();
    int getHistoryCount();
    std::shared_ptr<VMHistoryItemAdapter> getHistoryAtIndex(int index);
    std::shared_ptr<VMHistoryItemAdapter> getHistoryByID(int64_t historyID);

    // ---- Room systems ----
    // Nil when the helper answers NO or knows none.
    std::optional<std::vector<std::shared_ptr<VMRoomCalloutDevice>>> getRoomDevicesForCurrentMeeting();
    bool callRoomDevice(const std::shared_ptr<VMRoomCalloutDevice>& device);
    // The type text "H323" calls an H.323 device and "SIP" a SIP one, exactly
    // as written; any other text keeps the record's H.323.
    bool callOutRoomDevice(std::string_view name, std::string_view ip, std::string_view e164,
                           std::string_view type);
    bool cancelCallRoomDevice();
    bool isCallingRoomDevice();
    int getCallingRoomDeviceStatus();
    static roomdevice_s getRoomDeviceByDevice(const std::shared_ptr<VMRoomCalloutDevice>& device);
    static std::shared_ptr<VMRoomCalloutDevice> getRoomCallDeviceByDevice(const roomdevice_s& device);

    // ---- Through the application interface ----
    std::optional<std::string> getEmailInvitationBodyByMeetingID(const std::optional<std::string>& meetingID);
    std::optional<std::string> getEmailInvitationTitleByMeetingID(const std::optional<std::string>& meetingID);
    std::optional<std::string> getJoinURLByMeetingID(const std::optional<std::string>& meetingID);
    bool navigateVendorURL(const std::optional<std::string>& url, int action);
    bool startMeeting(int64_t number);
    void startScheduleConfirm(int64_t number, bool join);
    // The password of the meeting the user is in; nil when there is none.
    std::optional<std::string> getMeetingPassword();

protected:
    VPMeetingHelperAdapter() = default;

private:
    std::optional<std::string> googleCalendarLink(VPMeetingItemAdapter& meeting);
};
