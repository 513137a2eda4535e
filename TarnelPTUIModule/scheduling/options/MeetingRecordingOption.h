#pragma once

#include "ui/Button.h"
#include "ui/Matrix.h"

class VPMeetingItemAdapter;

// The automatic-recording option of a meeting's options, as the schedule
// window and the personal meeting ID window both show it: the check box
// (hidden when the account records neither locally nor in the cloud) and,
// when the account allows both, the choice of "Locally" or "In the cloud".
class MeetingRecordingOption {
public:
    MeetingRecordingOption(ui::ButtonRef checkBox, ui::MatrixRef location);

    // Shown, checked and titled from the account's permissions and defaults.
    void setUp() const;
    // The location choice shown while checked on an account allowing both.
    void updateLocationChoice() const;
    // Checked when the meeting records at all, its location chosen.
    void load(const VPMeetingItemAdapter& item) const;
    // Nothing while the check box is hidden.
    void write(VPMeetingItemAdapter& item) const;
    bool recordsInTheCloud() const;
    bool recordsLocally() const;

private:
    ui::ButtonRef m_checkBox;
    ui::MatrixRef m_location;
};
