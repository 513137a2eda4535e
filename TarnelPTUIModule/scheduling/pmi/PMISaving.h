#pragma once

#include <memory>
#include <string>

#include "base/Notification.h"

class VMEditPMIWindowController;
class VPMeetingItemAdapter;
struct PMIWindowOutlets;

// Saving the personal meeting's options: every choice written into the
// meeting item, the update sent, the "loading" tab while the business layer
// works, and the result page. A refused update, or one without a meeting to
// send, shows the failure page at once rather than loading for ever.
class PMISaving {
public:
    explicit PMISaving(VMEditPMIWindowController& window);

    void saveEditingPMInfo();
    // The current meeting item with the choices written into it; null without one.
    std::shared_ptr<VPMeetingItemAdapter> updateMeetingItem();
    void sinkPMInfoUpdated(const base::Notification& notification);
    void onUpdateMeetingInfoSucceeded();
    void onUpdateMeetingInfoFailed(int result, const std::string& errorMessage);
    // Each address the error string names leaves the meeting's alternative
    // hosts, letter case ignored.
    void restoreMeetingItemForAlternateHostError(const std::string& errorMessage);

private:
    const PMIWindowOutlets& outlets() const;
    void write(VPMeetingItemAdapter& item) const;
    void writePassword(VPMeetingItemAdapter& item) const;
    void writeJoinRestrictions(VPMeetingItemAdapter& item) const;
    void writeTrackingFields(VPMeetingItemAdapter& item) const;
    void writeHostsAndCountries(VPMeetingItemAdapter& item) const;
    void saveAlwaysUsePMI();

    VMEditPMIWindowController& m_window;
};
