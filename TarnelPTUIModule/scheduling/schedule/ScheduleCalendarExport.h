#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"

class VPMeetingItemAdapter;
class VPScheduleWindowController;
struct ScheduleWindowOutlets;

// Where the schedule window sends a meeting once it is scheduled or saved:
// the desktop calendar (iCal), Google Calendar, Outlook, or any other
// calendar through a calendar file and an invitation to copy. One choice is
// on at a time; the one that last exported is remembered for the next form.
class ScheduleCalendarExport {
public:
    static constexpr const char* kICal = "ical";
    static constexpr const char* kGoogle = "google";
    static constexpr const char* kOutlook = "outlook";
    static constexpr const char* kOther = "other";
    static constexpr const char* kICalApplication = "com.apple.iCal";
    static constexpr const char* kOutlookApplication = "com.microsoft.Outlook";

    explicit ScheduleCalendarExport(VPScheduleWindowController& window);

    // Which choices the account and the desktop offer.
    void readVisibility();
    bool isHideGoogle() const { return m_isHideGoogle; }
    bool isHideOutlook() const { return m_isHideOutlook; }
    // Every choice off, then the remembered one on while it is offered.
    void resetChoice();
    void clickOptionButton(const ui::ButtonRef& sender);
    void clearAllOptions();
    static std::string lastSelectedCalendarType();
    static void setLastSelectedCalendarType(const std::string& type);

    // Runs the export of the choice that is on; nothing without one.
    void exportAfterSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performAddtoCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performAddtoGoogleAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performAddtoOutlookAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performSaveICSForOtherCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    static std::optional<std::string> createICSFileFromMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item);
    static std::string generateMailBody(const std::shared_ptr<VPMeetingItemAdapter>& item);

    void clickCopyToClipboardButton();
    void clickOpenICSFileButton();
    const std::string& icsFilePathForOtherCal() const { return m_icsFilePathForOtherCal; }
    void clearIcsFilePath() { m_icsFilePathForOtherCal.clear(); }

private:
    const ScheduleWindowOutlets& outlets() const;
    void closeWindow();
    // The calendar file of the meeting when one was written and still exists.
    static std::optional<std::string> existingICSFile(const std::shared_ptr<VPMeetingItemAdapter>& item);
    std::string copyTitle(const std::shared_ptr<VPMeetingItemAdapter>& item) const;

    VPScheduleWindowController& m_window;
    bool m_isHideGoogle { false };
    bool m_isHideOutlook { false };
    std::string m_icsFilePathForOtherCal;
};
