/*
 * Carries requests about meetings, meeting history and room systems to the business layer's
 * meeting helper, turning strings into the business layer's text type and wrapping the raw items
 * that come back in adapters. The helper is looked up through the application interface at the
 * time of each request and is not stored here. When it is missing, requests do nothing or answer
 * false, 0 or nil, so callers cannot tell that case from a refusal. Invitation texts, starting a
 * meeting and the current meeting's password bypass the helper and use the application interface
 * directly.
 */
#include "core/VPMeetingHelperAdapter.h"

#include <cctype>

#include "base/DateFormatter.h"
#include "base/Locale.h"
#include "base/TimeZone.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "core/AdapterText.h"
#include "core/VPMeetingItemAdapter.h"
#include "mainwindow/VMHistoryItemAdapter.h"
#include "mainwindow/VMRoomCalloutDevice.h"
#include "ui/OutsideAddress.h"

namespace {

using QorString = Qor::CStringT<char>;

// A null adapter becomes a null item, and the methods below pass that null on to the helper
// instead of stopping early.
ITNMeetingItem* itemOf(const std::shared_ptr<VPMeetingItemAdapter>& meeting)
{
    return meeting ? meeting->getMeetingItem() : nullptr;
}

std::shared_ptr<VPMeetingItemAdapter> meetingAdapter(ITNMeetingItem* item)
{
    return VPMeetingItemAdapter::initWithMeetingItem(item);
}

// A text the application fills for a meeting ID: nil unless the call answers
// YES with a text.
std::optional<std::string> applicationText(ITNPTAppAPI* app,
    bool (ITNPTAppPrimaryAPI::*getter)(const QorString&, QorString&), const std::optional<std::string>& meetingID)
{
    if (!app)
        return std::nullopt;
    QorString text;
    // The getter is a member of ITNPTAppPrimaryAPI but is called on an ITNPTAppAPI pointer, which
    // compiles only because the second derives from the first. Text written by a call that answers
    // false is dropped.
    if (!(app->*getter)(cstring_from_nsstring(meetingID), text))
        return std::nullopt;
    return stringOrNilFromQorText(text);
}

// The meeting's start and end in its own zone, then the zone:
// "20261230T100000/20261230T110000&ctz=America/New_York". The calendar year
// and the seconds ("yyyy", "ss"), not the week-based year and the fractions.
std::string googleCalendarDates(VPMeetingItemAdapter& meeting)
{
    const std::string zoneName = meeting.getTimeZone().value_or("");
    base::DateFormatter formatter;
    // The fixed POSIX locale keeps the user's regional settings out of a text that another program
    // has to parse.
    formatter.setLocale(base::Locale::posixLocale());
    // The quoted T is copied literally and HH is the 24-hour clock, so half past two in the
    // afternoon ends in T143000.
    formatter.setDateFormat("yyyyMMdd'T'HHmmss");
    // The formatter's zone is replaced only when the name is known.
    if (auto zone = base::TimeZone::timeZoneWithName(zoneName))
        formatter.setTimeZone(*zone);
    const base::Date start = meeting.getStartTime().value_or(base::Date());
    // The duration is in minutes and the interval in seconds: 45 minutes adds 2700 s, so a 10:00
    // start ends at 10:45. This is elapsed time, so a clock change during the meeting shows up in
    // the end's local time.
    const base::Date end = start.dateByAddingTimeInterval(60.0 * meeting.getDurationInMinutes());
    // The result is more than the value of "dates": it also brings a "ctz" parameter of its own,
    // which googleCalendarLink relies on when it splices the text into the link.
    return formatter.stringFromDate(start) + "/" + formatter.stringFromDate(end) + "&ctz=" + zoneName;
}

} // namespace

std::shared_ptr<VPMeetingHelperAdapter> VPMeetingHelperAdapter::create()
{
    return std::shared_ptr<VPMeetingHelperAdapter>(new VPMeetingHelperAdapter());
}

// The single way to the helper for this class. It may answer null at any time, so each caller
// tests the result before using it.
ITNPTMeetingHelper* VPMeetingHelperAdapter::getMeetingHelper() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetMeetingHelper() : nullptr;
}

// ---- Meetings ----

int VPMeetingHelperAdapter::getMeetingCount()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? helper->GetMeetingCount() : 0;
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingHelperAdapter::getMeetingItemByIndex(int index)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? meetingAdapter(helper->GetMeetingItemByIndex(index)) : nullptr;
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingHelperAdapter::getMeetingItemByID(std::string_view meetingID)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? meetingAdapter(helper->GetMeetingItemByID(qorTextFromString(meetingID))) : nullptr;
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingHelperAdapter::getMeetingItemByNumber(std::string_view number)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? meetingAdapter(helper->GetMeetingItemByNumber(qorTextFromString(number))) : nullptr;
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingHelperAdapter::getMeetingItemByNO(int64_t number)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    ITNMeetingItem* item = helper ? helper->GetMeetingItemByNO(number) : nullptr;
    // A missing item gives null here directly, whereas the other lookups hand a null item to
    // initWithMeetingItem and return what it makes of it.
    return item ? meetingAdapter(item) : nullptr;
}

// The returned answer and the list are separate results: the answer is the helper's own, whether
// or not it supplied items.
bool VPMeetingHelperAdapter::checkCloseUpcomingMeeting(MeetingList* meetings)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    if (!helper)
        return false;
    std::vector<ITNMeetingItem*> items;
    const bool result = helper->CheckCloseUpcomingMeeting(items);
    // With no items the caller's list is left untouched, not emptied, so entries from an earlier
    // call would still be in it.
    if (items.empty())
        return result;
    MeetingList adapters;
    for (ITNMeetingItem* item : items)
        adapters.push_back(meetingAdapter(item));
    // The list is optional, for callers who want only the answer. When given, its old content is
    // replaced, not extended.
    if (meetings)
        *meetings = std::move(adapters);
    return result;
}

std::shared_ptr<VPMeetingItemAdapter> VPMeetingHelperAdapter::createMeetingItem()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? meetingAdapter(helper->CreateMeetingItem(0, 0)) : nullptr;
}

// Gives the raw item back to the helper for destruction. The adapter object itself lives on for as
// long as the caller holds it.
void VPMeetingHelperAdapter::destroyMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& meeting)
{
    if (ITNPTMeetingHelper* helper = getMeetingHelper())
        helper->DestroyMeetingItem(itemOf(meeting));
}

bool VPMeetingHelperAdapter::scheduleMeeting(
    const std::shared_ptr<VPMeetingItemAdapter>& meeting, std::string_view timeZone, std::string_view host)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // The empty text and the 0 are fixed here and cannot be set by callers. False means either
    // that there is no helper or that the helper refused.
    return helper
        && helper->ScheduleMeeting(
            itemOf(meeting), qorTextFromString(timeZone), qorTextFromString(host), QorString(), 0);
}

bool VPMeetingHelperAdapter::updateMeeting(
    const std::shared_ptr<VPMeetingItemAdapter>& meeting, std::string_view timeZone)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->UpdateMeeting(itemOf(meeting), qorTextFromString(timeZone), QorString());
}

bool VPMeetingHelperAdapter::deleteMeeting(int64_t number)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->DeleteMeeting(number);
}

bool VPMeetingHelperAdapter::getMeetingInfo(std::string_view first, std::string_view number)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->GetMeetingInfo(qorTextFromString(first), qorTextFromString(number));
}

bool VPMeetingHelperAdapter::getMeetingStatus(std::string_view first, std::string_view password)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->GetMeetingStatus(qorTextFromString(first), qorTextFromString(password));
}

std::optional<std::string> VPMeetingHelperAdapter::createIcsFileFromMeeting(
    const std::shared_ptr<VPMeetingItemAdapter>& meeting)
{
    // The meeting's own zone is preferred; a missing meeting, a missing zone and an empty name all
    // fall back to the computer's zone. On a computer set to Europe/Paris, a meeting without a
    // zone is written with "Europe/Paris".
    std::string timeZone = meeting ? meeting->getTimeZone().value_or("") : "";
    if (timeZone.empty())
        timeZone = base::TimeZone::localTimeZone().name();
    ITNPTMeetingHelper* helper = getMeetingHelper();
    if (!helper)
        return std::nullopt;
    QorString path;
    // The helper fills `path` as an output argument; it is read only after a true answer.
    if (!helper->CreateIcsFileFromMeeting(itemOf(meeting), path, qorTextFromString(timeZone)))
        return std::nullopt;
    return stringOrNilFromQorText(path);
}

// The link with its "dates" value replaced by the meeting's times and zone;
// nil when the link has no such value followed by a further parameter.
std::optional<std::string> VPMeetingHelperAdapter::googleCalendarLink(VPMeetingItemAdapter& meeting)
{
    const std::optional<std::string> link = meeting.getGoogleCalendarUrl();
    if (!link)
        return std::nullopt;
    // The leading "&" is part of the search, so a "dates" that comes first, right after the "?",
    // is not found.
    static constexpr std::string_view kDates = "&dates=";
    const size_t found = link->find(kDates);
    if (found == std::string::npos)
        return std::nullopt;
    const size_t start = found + kDates.size();
    // Searching from `start` skips the "&" of "&dates=" itself and finds the one that opens the
    // next parameter.
    const size_t end = link->find('&', start);
    if (end == std::string::npos)
        return std::nullopt;
    // Both kept pieces include their separators: "?text=A&dates=X/Y&details=B" is cut after
    // "&dates=" and before "&details", giving
    // "?text=A&dates=20261230T100000/20261230T110000&ctz=America/New_York&details=B".
    return link->substr(0, start) + googleCalendarDates(meeting) + link->substr(end);
}

bool VPMeetingHelperAdapter::addToGoogleCalendar(const std::shared_ptr<VPMeetingItemAdapter>& meeting)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // The helper is required even for the route that only opens a link, because this test comes
    // before the link is built.
    if (!helper)
        return false;
    // A usable link decides the result: if opening it fails, false is returned and the helper is
    // not tried. The helper's own way is used only when there is no meeting or googleCalendarLink
    // gives nil.
    if (auto link = meeting ? googleCalendarLink(*meeting) : std::nullopt)
        return ui::openOutsideAddress(*link, ui::OutsideAddressKinds::WebPages, "meeting");
    return helper->AddToGoogleCalendar(itemOf(meeting));
}

bool VPMeetingHelperAdapter::listMeetingUpcoming()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->ListMeetingUpcoming();
}

bool VPMeetingHelperAdapter::isLoadingMeetingList()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->IsLoadingMeetingList();
}

bool VPMeetingHelperAdapter::listMeetingHistory()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->ListMeetingHistory();
}

void VPMeetingHelperAdapter::appendVPKToURLWithString(std::string_view url)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // An empty address is ignored, and the caller gets no sign of whether anything was passed on.
    if (helper && !url.empty())
        helper->AppendVPKToURL(qorTextFromString(url));
}

bool VPMeetingHelperAdapter::modifyPersonalMeetingID(int64_t oldID, int64_t newID)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->ModifyPersonalMeetingID(oldID, newID);
}

void VPMeetingHelperAdapter::setAlwaysUsePMI(bool alwaysUse)
{
    if (ITNPTMeetingHelper* helper = getMeetingHelper())
        helper->SetAlwaysUsePMI(alwaysUse);
}

int64_t VPMeetingHelperAdapter::getPMIMeetingNumber()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // 0 is also the answer without a helper, so it must not be taken as a real meeting number.
    return helper ? helper->GetPMIMeetingNumber() : 0;
}

void VPMeetingHelperAdapter::editWebinar(int64_t number)
{
    if (ITNPTMeetingHelper* helper = getMeetingHelper())
        helper->EditWebinar(number);
}

void VPMeetingHelperAdapter::checkIfNeedToListUpcomingMeeting()
{
    if (ITNPTMeetingHelper* helper = getMeetingHelper())
        helper->CheckIfNeedToListUpcomingMeeting();
}

void VPMeetingHelperAdapter::setL10String(std::string_view text, std::string_view from, std::string_view to,
    std::string_view panelists, std::string_view ccPanelists)
{
    // The helper takes seven texts of one type, with two unused places between `from` and `to`.
    // The compiler cannot notice a swap, so the order has to be kept by hand.
    if (ITNPTMeetingHelper* helper = getMeetingHelper())
        helper->SetL10String(qorTextFromString(text), qorTextFromString(from), QorString(), QorString(),
            qorTextFromString(to), qorTextFromString(panelists), qorTextFromString(ccPanelists));
}

bool VPMeetingHelperAdapter::sendMeetingParingCode(int64_t number, std::string_view code, bool isActiveMeeting)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // A zero number or an empty code is refused here, before the helper is asked.
    if (!helper || number == 0 || code.empty())
        return false;
    return helper->SendMeetingParingCode(number, qorTextFromString(code), isActiveMeeting);
}

// ---- History ----

bool VPMeetingHelperAdapter::deleteHistory(int64_t historyID)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->DeleteHistory(historyID);
}

bool VPMeetingHelperAdapter::clearAllHistories()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->ClearAllHistories();
}

int VPMeetingHelperAdapter::getHistoryCount()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? helper->GetHistoryCount() : 0;
}

std::shared_ptr<VMHistoryItemAdapter> VPMeetingHelperAdapter::getHistoryAtIndex(int index)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? VMHistoryItemAdapter::initWithHistoryItem(helper->GetHistoryAtIndex(index)) : nullptr;
}

std::shared_ptr<VMHistoryItemAdapter> VPMeetingHelperAdapter::getHistoryByID(int64_t historyID)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper ? VMHistoryItemAdapter::initWithHistoryItem(helper->GetHistoryByID(historyID)) : nullptr;
}

// ---- Room systems ----

std::optional<std::vector<std::shared_ptr<VMRoomCalloutDevice>>>
VPMeetingHelperAdapter::getRoomDevicesForCurrentMeeting()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    if (!helper)
        return std::nullopt;
    std::vector<roomdevice_s> records;
    // A failed call and an empty answer both give nil, so a list that is returned holds at least
    // one device.
    if (!helper->GetRoomDevicesForCurrentMeeting(records) || records.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<VMRoomCalloutDevice>> devices;
    for (const roomdevice_s& record : records)
        devices.push_back(getRoomCallDeviceByDevice(record));
    return devices;
}

bool VPMeetingHelperAdapter::callRoomDevice(const std::shared_ptr<VMRoomCalloutDevice>& device)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // The helper receives a plain record copied from the device, not the device object.
    return helper && helper->CallRoomDevice(getRoomDeviceByDevice(device));
}

bool VPMeetingHelperAdapter::callOutRoomDevice(
    std::string_view name, std::string_view ip, std::string_view e164, std::string_view type)
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    if (!helper)
        return false;
    roomdevice_s record;
    record.name = qorTextFromString(name);
    record.ip = qorTextFromString(ip);
    record.e164num = qorTextFromString(e164);
    // The match is exact: "H323" gives 1 and "SIP" gives 2, while another spelling such as "sip"
    // leaves the type at the record's initial value. The encryption field is not set on this route
    // either.
    if (type == "H323")
        record.type = 1;
    else if (type == "SIP")
        record.type = 2;
    return helper->CallRoomDevice(record);
}

bool VPMeetingHelperAdapter::cancelCallRoomDevice()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->CancelCallRoomDevice();
}

bool VPMeetingHelperAdapter::isCallingRoomDevice()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    return helper && helper->IsCallingRoomDevice();
}

int VPMeetingHelperAdapter::getCallingRoomDeviceStatus()
{
    ITNPTMeetingHelper* helper = getMeetingHelper();
    // 0 is returned without a helper as well, so it does not prove that the helper reported a
    // status.
    return helper ? helper->GetCallingRoomDeviceStatus() : 0;
}

// Turns a device into the business layer's record. A null device gives a record with its initial
// values.
roomdevice_s VPMeetingHelperAdapter::getRoomDeviceByDevice(const std::shared_ptr<VMRoomCalloutDevice>& device)
{
    roomdevice_s record;
    if (!device)
        return record;
    // The record has no notion of a missing text, so nil and an empty text become the same here.
    record.name = qorTextFromString(device->name().value_or(""));
    record.ip = qorTextFromString(device->ip().value_or(""));
    record.e164num = qorTextFromString(device->e164num().value_or(""));
    record.type = device->type();
    record.encrypt = device->encrypt();
    return record;
}

// The way back from record to device. A text that converts to nil is not set, so the device keeps
// its initial value for that field, while type and encryption are always copied.
std::shared_ptr<VMRoomCalloutDevice> VPMeetingHelperAdapter::getRoomCallDeviceByDevice(const roomdevice_s& record)
{
    auto device = VMRoomCalloutDevice::create();
    if (auto name = stringOrNilFromQorText(record.name))
        device->setName(std::move(name));
    if (auto ip = stringOrNilFromQorText(record.ip))
        device->setIp(std::move(ip));
    if (auto number = stringOrNilFromQorText(record.e164num))
        device->setE164num(std::move(number));
    device->setType(record.type);
    device->setEncrypt(record.encrypt);
    return device;
}

// ---- Through the application interface ----

std::optional<std::string> VPMeetingHelperAdapter::getEmailInvitationBodyByMeetingID(
    const std::optional<std::string>& meetingID)
{
    // The member pointer picks which text is fetched; this method and the two after it differ only
    // in that argument and share applicationText's rules for nil.
    return applicationText(getptAppAPI(), &ITNPTAppPrimaryAPI::GetEmailInvitationBody, meetingID);
}

std::optional<std::string> VPMeetingHelperAdapter::getEmailInvitationTitleByMeetingID(
    const std::optional<std::string>& meetingID)
{
    return applicationText(getptAppAPI(), &ITNPTAppPrimaryAPI::GetEmailInvitationTitle, meetingID);
}

std::optional<std::string> VPMeetingHelperAdapter::getJoinURLByMeetingID(const std::optional<std::string>& meetingID)
{
    return applicationText(getptAppAPI(), &ITNPTAppPrimaryAPI::GetJoinURL, meetingID);
}

bool VPMeetingHelperAdapter::navigateVendorURL(const std::optional<std::string>& url, int action)
{
    ITNPTAppAPI* app = getptAppAPI();
    return app && app->NavigateVendorURL(cstring_from_nsstring(url), action);
}

bool VPMeetingHelperAdapter::startMeeting(int64_t number)
{
    ITNPTAppAPI* app = getptAppAPI();
    // Goes through the application's meeting operations, so it does not depend on the meeting
    // helper being there.
    return app && app->meetingOperations()->StartMeeting(number);
}

void VPMeetingHelperAdapter::startScheduleConfirm(int64_t number, bool join)
{
    if (ITNPTAppAPI* app = getptAppAPI())
        app->meetingOperations()->StartScheduleConfirm(number, join);
}

std::optional<std::string> VPMeetingHelperAdapter::getMeetingPassword()
{
    ITNPTAppAPI* app = getptAppAPI();
    // The password comes from the meeting that is current at the time of the call; without one the
    // answer is nil. The caller gets a string of its own, which stays valid after that meeting's
    // item is gone.
    ITNMeetingItem* current = app ? app->GetCurrentMeetingItem() : nullptr;
    return current ? stringOrNilFromQorText(current->GetConfPassword()) : std::nullopt;
}
