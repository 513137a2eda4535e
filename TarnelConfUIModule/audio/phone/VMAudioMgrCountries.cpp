// The audio manager's telephone countries: the dial-in list of the meeting
// (kept once built), the countries call-me can dial, the call-me history and
// the meeting's telephone password.
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VMAudioCountryInfo.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "audio/phone/PhoneCountryFill.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "core/VMConfHelper.h"

namespace {

ITNMeetingItem* meetingItemOfContext()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context ? context->GetMeetingItem() : nullptr;
}

bool sameText(const std::optional<std::string>& text, const std::optional<std::string>& other)
{
    // Two missing texts do not match, so records without an id are never taken for the same
    // country.
    return text && other && *text == *other;
}

VMAudioMgr::CountryInfoRef findById(const std::optional<VMAudioMgr::CountryList>& countries,
                                    const std::optional<std::string>& countryId)
{
    // Takes the optional list itself, so that callers can pass one that was not built or could not
    // be read; both give null, like an id that is not found. Of several entries with the same id
    // the first wins.
    if (!countries)
        return nullptr;
    for (const auto& country : *countries)
        if (sameText(country->countryId(), countryId))
            return country;
    return nullptr;
}

} // namespace

// A request made before the meeting item exists answers an empty list and
// keeps nothing, so that the next request builds the real one.
const VMAudioMgr::CountryList& VMAudioMgr::getCallInCountryArray()
{
    static const CountryList kNoCountries;
    // A list already built is answered as it stands, even an empty one; the meeting item is not
    // read again while the member is set.
    if (m_callInCountryInfo)
        return *m_callInCountryInfo;
    ITNMeetingItem* item = meetingItemOfContext();
    if (!item)
        return kNoCountries;
    CountryList countries;
    for (const PhoneCountryRecord& record : item->GetCallInCountries()) {
        // Records with the same id and name share one entry: two records for one country with
        // different numbers give one entry holding both. A record lacking its id or its name
        // matches nothing and gets an entry of its own.
        auto entry = getCountryInfoInArray(countries, phone::nonEmptyText(record.countryId),
                                           phone::nonEmptyText(record.countryName));
        if (!entry) {
            entry = phone::countryInfoFromRecord(record);
            entry->setCallType(record.type);
            countries.push_back(entry);
        }
        // Runs for new and found entries alike, so the record that created the entry adds its
        // number too. The call type, calling code and flag stay those of the first record.
        entry->addCountryNumber(record.extra.str(), record.type == 1);
    }
    // The member is set once the list is complete. Callers receive a reference to it, which holds
    // only as long as the member is neither reset nor assigned again.
    m_callInCountryInfo = std::move(countries);
    return *m_callInCountryInfo;
}

std::optional<VMAudioMgr::CountryList> VMAudioMgr::getCallOutCountryArray() const
{
    ITNMeetingItem* item = meetingItemOfContext();
    // A missing meeting item and an empty list of countries give the same answer, none, so a
    // returned list has at least one entry. Nothing is kept: each call builds the list anew.
    if (!item || item->GetCallOutCountries().empty())
        return std::nullopt;
    CountryList countries;
    for (const PhoneCountryRecord& record : item->GetCallOutCountries())
        countries.push_back(phone::countryInfoFromRecord(record));
    return countries;
}

// An entry whose country call-me cannot dial in this meeting is left out,
// not deleted from the store.
std::optional<VMAudioMgr::CountryList> VMAudioMgr::getCallMeHistoryCountryArray() const
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    std::vector<PhoneCountryRecord> history;
    // None means that the history could not be read. A history that was read but holds no country
    // that can be dialled gives an empty list instead.
    if (!conf || !conf->GetCallMeHistory(history))
        return std::nullopt;
    // Fetched once before the loop, as each call builds the whole list. When there are no call-out
    // countries this is none, findById then finds nothing, and every history record is left out.
    const auto reachable = getCallOutCountryArray();
    CountryList countries;
    for (const PhoneCountryRecord& record : history)
        if (findById(reachable, phone::nonEmptyText(record.countryId)))
            countries.push_back(phone::countryInfoFromRecord(record));
    return countries;
}

int32_t VMAudioMgr::getCallMeHistoryCount() const
{
    // Counts after the filter: with three stored records, one of them for a country that cannot be
    // dialled, the answer is 2. An unreadable history counts as 0.
    const auto history = getCallMeHistoryCountryArray();
    return history ? static_cast<int32_t>(history->size()) : 0;
}

void VMAudioMgr::saveCallMeCountryInfo(const CountryInfoRef& info) const
{
    if (!info)
        return;
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->AddCallMeHistory(phone::historyRecordFromCountryInfo(*info));
}

void VMAudioMgr::clearAllCallMeHistoryCountry() const
{
    if (IQorConfMgrAPI* conf = VMConfHelper::getConfApi())
        conf->ClearCallMeHistory();
}

VMAudioMgr::CountryInfoRef VMAudioMgr::getCallInCountryInfoById(const std::optional<std::string>& countryId) const
{
    if (!countryId || countryId->empty())
        return nullptr;
    // Searches the kept list and does not build it, so the answer is null until
    // getCallInCountryArray has run with a meeting item present.
    return findById(m_callInCountryInfo, countryId);
}

VMAudioMgr::CountryInfoRef VMAudioMgr::getCallMeCountryInfoById(const std::optional<std::string>& countryId) const
{
    // The list is a temporary that goes at the end of this statement; the returned reference keeps
    // the found entry alive.
    return findById(getCallOutCountryArray(), countryId);
}

VMAudioMgr::CountryInfoRef VMAudioMgr::getCallMeHistoryCountryInfoById(const std::optional<std::string>& countryId) const
{
    // The search runs over the filtered history, so a stored country that cannot be dialled in
    // this meeting gives null.
    return findById(getCallMeHistoryCountryArray(), countryId);
}

bool VMAudioMgr::isAvailableCallInCountry(const std::optional<std::string>& countryId) const
{
    // Like getCallInCountryInfoById this depends on the kept list: before it is built no country
    // counts as available.
    return countryId && findById(m_callInCountryInfo, countryId);
}

std::optional<std::string> VMAudioMgr::getFirstCallInCountry() const
{
    // The first entry is the first country in the meeting item's own order, since the list is
    // filled by appending. Its id may still be none.
    if (!m_callInCountryInfo || m_callInCountryInfo->empty())
        return std::nullopt;
    return m_callInCountryInfo->front()->countryId();
}

std::optional<std::string> VMAudioMgr::getDefaultCallInCountryId() const
{
    ITNMeetingItem* item = meetingItemOfContext();
    // The id is passed on without a look at the kept list, so finding its entry is a separate
    // lookup that can fail.
    return item ? phone::nonEmptyText(item->GetDefaultCallInCountry()) : std::nullopt;
}

VMAudioMgr::CountryInfoRef VMAudioMgr::getCountryInfoInArray(const CountryList& countries,
                                                             const std::optional<std::string>& countryId,
                                                             const std::optional<std::string>& countryName)
{
    // Both parts are needed for a match, which is why getCallInCountryArray never merges a record
    // with an empty id or name.
    if (!countryId || !countryName)
        return nullptr;
    for (const auto& country : countries)
        if (sameText(country->countryId(), countryId) && sameText(country->countryName(), countryName))
            return country;
    return nullptr;
}

bool VMAudioMgr::hasPSTNPassword() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && context->HasPSTNPassword();
}

std::optional<std::string> VMAudioMgr::getPSTNPassword() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context ? phone::nonEmptyText(context->GetPSTNPassword()) : std::nullopt;
}

void VMAudioMgr::update3rdPartyTeleInfo()
{
    ITNMeetingItem* item = VMConfHelper::getMeetingItem();
    // A call made before the window controller exists is dropped, not remembered; the information
    // has to be sent again once the window is there.
    if (!item || !item->IsTspAudio() || !m_audioInfoWindowController)
        return;
    m_audioInfoWindowController->show3rdParyTeleView();
    m_audioInfoWindowController->update3rdPartyWithInfo(item->GetTspAudioInfo().str());
}
