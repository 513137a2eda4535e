#pragma once

class VPMeetingItemAdapter;
class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// Writes the schedule window's form into a meeting item, in the order the
// business layer expects: topic, password, join restrictions, join before
// host, recurrence, start type, start and duration, video, audio, personal
// meeting ID, tracking fields, recording, alternative hosts, mute upon entry
// and dial-in countries.
class ScheduleMeetingItemWriter {
public:
    explicit ScheduleMeetingItemWriter(VPScheduleWindowController& window);

    void write(VPMeetingItemAdapter& item) const;

private:
    void writePassword(VPMeetingItemAdapter& item) const;
    void writeJoinRestrictions(VPMeetingItemAdapter& item) const;
    void writeWhen(VPMeetingItemAdapter& item) const;
    void writeTrackingFields(VPMeetingItemAdapter& item) const;
    void writeCountries(VPMeetingItemAdapter& item) const;

    VPScheduleWindowController& m_window;
    const ScheduleWindowOutlets& m_o;
};
