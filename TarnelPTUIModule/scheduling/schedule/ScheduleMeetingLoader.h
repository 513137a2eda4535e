#pragma once

#include <cstdint>

class VPMeetingItemAdapter;
class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// Brings an existing meeting into the schedule window: opening a listed
// meeting for editing, loading its topic, times and options into the form,
// and loading the personal meeting's options when the form uses the personal
// meeting ID. The window owns one and forwards its operations to it.
class ScheduleMeetingLoader {
public:
    explicit ScheduleMeetingLoader(VPScheduleWindowController& window);

    void editMeetingItem(int64_t meetingNumber);
    void editNormalMeetingItem(int64_t meetingNumber);
    void initByMeetingNumber(int64_t meetingNumber);
    void initPMISetting();

private:
    const ScheduleWindowOutlets& outlets() const;
    void loadWhen(const VPMeetingItemAdapter& meeting);
    void loadJoinRestrictions(const VPMeetingItemAdapter& options);
    void loadVideo(const VPMeetingItemAdapter& options);
    // Shows the meeting's password; without one the form keeps its own state
    // when `keepWithout` is set, else the box goes off with an empty field.
    void loadPassword(const VPMeetingItemAdapter& options, bool keepWithout);
    void loadTrackingValues(const VPMeetingItemAdapter& options);
    void loadCountries(const VPMeetingItemAdapter& options);
    void loadScheduleFor(int64_t meetingNumber);

    VPScheduleWindowController& m_window;
};
