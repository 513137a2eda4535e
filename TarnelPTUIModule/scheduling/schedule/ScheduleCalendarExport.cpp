#include "scheduling/schedule/ScheduleCalendarExport.h"

#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "ui/Pasteboard.h"
#include "ui/Workspace.h"

ScheduleCalendarExport::ScheduleCalendarExport(VPScheduleWindowController& window)
    : m_window(window)
{
}

const ScheduleWindowOutlets& ScheduleCalendarExport::outlets() const { return *m_window.outlets(); }

void ScheduleCalendarExport::readVisibility()
{
    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    m_isHideGoogle = app && app->isGoogleCalenderOFF();
    m_isHideOutlook = !ui::Workspace::URLForApplicationWithBundleIdentifier(kOutlookApplication);
}

// The stored choice while it is shown, Other Calendars for a hidden or
// unknown one, and with nothing stored Google Calendar for a user signed in
// with Google, else iCal.
void ScheduleCalendarExport::resetChoice()
{
    const ScheduleWindowOutlets& o = outlets();
    clearAllOptions();
    // The visibility this set-up gives the choices decides.
    readVisibility();
    const std::string last = lastSelectedCalendarType();
    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    ui::ButtonRef chosen = o.optionUrl;
    if (last.empty())
        chosen = app && app->isLoginGoogle() && !m_isHideGoogle ? o.optionGoogle : o.optionICal;
    else if (last == kICal)
        chosen = o.optionICal;
    else if (last == kGoogle && !m_isHideGoogle)
        chosen = o.optionGoogle;
    else if (last == kOutlook && !m_isHideOutlook)
        chosen = o.optionOutlook;
    chosen->setState(ui::ControlState::On);
}

void ScheduleCalendarExport::clearAllOptions()
{
    const ScheduleWindowOutlets& o = outlets();
    for (const auto& choice : { o.optionICal, o.optionGoogle, o.optionOutlook, o.optionUrl, o.optionEmail })
        choice->setState(ui::ControlState::Off);
}

void ScheduleCalendarExport::clickOptionButton(const ui::ButtonRef& sender)
{
    clearAllOptions();
    if (sender)
        sender->setState(ui::ControlState::On);
}

std::string ScheduleCalendarExport::lastSelectedCalendarType()
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    return defaults ? defaults->stringForKey(schedule_defaults::kLastSelectedCalendarTypeKey).value_or("") : "";
}

void ScheduleCalendarExport::setLastSelectedCalendarType(const std::string& type)
{
    if (auto* defaults = base::UserDefaults::standardUserDefaults()) {
        defaults->setString(type, schedule_defaults::kLastSelectedCalendarTypeKey);
        defaults->synchronize();
    }
}

void ScheduleCalendarExport::exportAfterSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    using schedule_defaults::isOn;
    const ScheduleWindowOutlets& o = outlets();
    if (isOn(o.optionICal))
        performAddtoCalAfterScheduleSuccess(item);
    else if (isOn(o.optionGoogle))
        performAddtoGoogleAfterScheduleSuccess(item);
    else if (isOn(o.optionUrl))
        performSaveICSForOtherCalAfterScheduleSuccess(item);
    else if (isOn(o.optionOutlook))
        performAddtoOutlookAfterScheduleSuccess(item);
}

void ScheduleCalendarExport::closeWindow()
{
    if (auto shown = outlets().window)
        shown->performClose();
}

std::optional<std::string> ScheduleCalendarExport::createICSFileFromMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    return helper && item ? helper->createIcsFileFromMeeting(item) : std::nullopt;
}

std::optional<std::string> ScheduleCalendarExport::existingICSFile(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    auto path = createICSFileFromMeetingItem(item);
    std::error_code error;
    if (!path || path->empty() || !std::filesystem::exists(*path, error))
        return std::nullopt;
    return path;
}

void ScheduleCalendarExport::performAddtoCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    setLastSelectedCalendarType(kICal);
    closeWindow();
    auto* workspace = ui::Workspace::sharedWorkspace();
    if (auto path = existingICSFile(item); path && workspace && !workspace->openFile(*path))
        workspace->openFile(*path, kICalApplication);
}

void ScheduleCalendarExport::performAddtoGoogleAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    setLastSelectedCalendarType(kGoogle);
    closeWindow();
    if (auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); helper && item)
        helper->addToGoogleCalendar(item);
}

void ScheduleCalendarExport::performAddtoOutlookAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    setLastSelectedCalendarType(kOutlook);
    closeWindow();
    auto* workspace = ui::Workspace::sharedWorkspace();
    if (auto path = existingICSFile(item); path && workspace)
        workspace->openFile(*path, kOutlookApplication);
}

// An export without a file forgets the earlier one, so that "Open ICS file"
// never opens another meeting's file.
void ScheduleCalendarExport::performSaveICSForOtherCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    setLastSelectedCalendarType(kOther);
    m_icsFilePathForOtherCal = createICSFileFromMeetingItem(item).value_or("");
    const ScheduleWindowOutlets& o = outlets();
    m_window.switchTabViewName("copy");
    o.copyTitle->setStringValue(copyTitle(item));
    o.copyTextView->setString(generateMailBody(item));
}

std::string ScheduleCalendarExport::copyTitle(const std::shared_ptr<VPMeetingItemAdapter>& item) const
{
    const bool editing = m_window.meetingNumberforEdit() != 0;
    const bool recurring = item && item->getScheduleType() == ScheduleWhenBox::kScheduleTypeRecurring;
    const char* text = recurring ? (editing ? "Your recurring meetings are updated." : "Your recurring meetings are scheduled.")
                                 : (editing ? "Your meeting is updated." : "Your meeting is scheduled.");
    return VPBundleHelper::localizedString(text, text);
}

std::string ScheduleCalendarExport::generateMailBody(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    return item ? item->getInviteEmailContentWithTime().value_or("") : std::string();
}

void ScheduleCalendarExport::clickCopyToClipboardButton()
{
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    if (!pasteboard)
        return;
    pasteboard->declareTypes({ ui::kPasteboardTypeString });
    pasteboard->clearContents();
    pasteboard->setString(outlets().copyTextView->string());
}

void ScheduleCalendarExport::clickOpenICSFileButton()
{
    std::error_code error;
    if (m_icsFilePathForOtherCal.empty() || !std::filesystem::exists(m_icsFilePathForOtherCal, error))
        return;
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(m_icsFilePathForOtherCal);
}
