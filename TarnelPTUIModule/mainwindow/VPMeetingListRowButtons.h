#pragma once

// What a row view of the meeting list may answer: the list tells it whether
// its meeting may start now (NO while another meeting runs) and asks it to
// refresh which of its buttons show. A row view that is not one is skipped.
class VPMeetingListRowButtons {
public:
    virtual void updateMeetingButtonsByNumber(bool enabled) = 0;
    virtual void updateButtonsShowing() = 0;

protected:
    VPMeetingListRowButtons() = default;
    VPMeetingListRowButtons(const VPMeetingListRowButtons&) = default;
    VPMeetingListRowButtons& operator=(const VPMeetingListRowButtons&) = default;
    ~VPMeetingListRowButtons() = default;
};
