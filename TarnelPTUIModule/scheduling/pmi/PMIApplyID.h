#pragma once

#include <cstdint>
#include <string>

#include "base/Notification.h"

class VMEditPMIWindowController;
struct PMIWindowOutlets;

// Changing the personal meeting ID on the "applyID" tab: the Apply check (10
// or 11 digits of any script, separators allowed), the request, and its
// result: the options reloaded under the new number with a short note, or
// the reason the number was refused, with the typed number kept. Digits are
// read by their values, so the number sent is exactly the one checked.
class PMIApplyID {
public:
    static constexpr int kResultMeetingInProgress = 3002;
    static constexpr int kResultIDTaken = 3015;
    static constexpr int kResultIDTakenToo = 3016;
    static constexpr int kResultNoNetwork = 5003;

    explicit PMIApplyID(VMEditPMIWindowController& window);

    void switch2ApplyPMITab();
    void updateApplyButtonStatus();
    void startApplyingNewID();
    void cancelApplyingNewID();
    void sinkApplyingNewPMID(const base::Notification& notification);
    void onApplyMeetingIDSucceeded(int64_t meetingNumber);
    void onApplyMeetingIDFailed(int result, const std::string& errorMessage);
    void udpateApplyIDFailedStringByResult(int result, const std::string& errorMessage);
    int64_t getCurrentMeetingNumber() const;

    static std::string stripNonDigits(const std::string& text);
    // The decimal number the digits of `text` spell, every other character
    // skipped; 0 without digits or past the 64-bit range.
    static int64_t numberOfDigits(const std::string& text);

private:
    const PMIWindowOutlets& outlets() const;
    const char* optionsTab() const;

    VMEditPMIWindowController& m_window;
};
