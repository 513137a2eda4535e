// Per-group rules, keywords and exception contacts of the notification
// setting helper.
#include <algorithm>

#include "business/NotificationSettingMgr.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "qorlib/QorString.h"
#include "settings/VMNotificationSettingHelper.h"

using namespace ns_im_notification;

namespace {

using StringList = NotificationSettingMgr::StringList;

// A fixed set of ASCII characters that does not depend on the locale; other Unicode spaces count
// as part of the text.
bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmed(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isWhite);
    // base() turns the reverse position into the one just past the last character to keep. For
    // text that is all white, first is the end and last the beginning, so the test below gives an
    // empty string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isWhite).base();
    return first < last ? std::string(first, last) : std::string();
}

// Line breaks inside a keyword become single spaces, then the ends are trimmed.
std::string keywordOf(const std::string& piece)
{
    std::string joined;
    size_t start = 0;
    while (true) {
        // Each break character adds one space: "a\nb" becomes "a b", while "a\r\nb" gets two
        // spaces because both characters count.
        const size_t end = piece.find_first_of("\n\r", start);
        joined += piece.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos)
            break;
        joined += ' ';
        start = end + 1;
    }
    return trimmed(joined);
}

std::string lowered(std::string text)
{
    // Works byte by byte. The unsigned char parameter matters, since std::tolower is undefined for
    // negative values, which bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The non-empty keywords of the text, the first written form of each
// case-insensitive repeat winning.
StringList keywordsOf(const std::string& text)
{
    // kept holds the keywords as typed and seen their lowercase forms for comparison: "Foo,
    // bar,foo" gives Foo and bar.
    StringList kept;
    std::vector<std::string> seen;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma, find returns npos, which min turns into the text's length, so
        // the last piece is handled like the others. The step past comma then moves start beyond
        // the size and ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string keyword = keywordOf(text.substr(start, comma - start));
        if (!keyword.empty() && std::find(seen.begin(), seen.end(), lowered(keyword)) == seen.end()) {
            seen.push_back(lowered(keyword));
            kept.emplace_back(keyword);
        }
        start = comma + 1;
    }
    return kept;
}

std::shared_ptr<VMMessengerAdapter> messenger() { return ptmanagers::messengerAdapter(); }

} // namespace

// Stored rules are one higher than the type passed in, because 0 stands for a group without its
// own rule: type 2 is stored as 3. The getters return the stored number without shifting it back.
bool VMNotificationSettingHelper::settingGroupNotification(const std::string& groupID, int64_t type)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    if (!manager)
        return false;
    return manager->UpdateMucSettings({ MucSetting { QorString(groupID), static_cast<int32_t>(type) + 1 } });
}

// Gives the stored rule, 1 to 3 for those written by settingGroupNotification. Zero means no own
// rule, and also a missing manager or a failed read.
int64_t VMNotificationSettingHelper::getGroupNotifySettingType(const std::string& groupID)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    NotificationSettingMgr::MucSettings settings;
    if (!manager || !manager->GetMucSettings(settings))
        return 0;
    for (const MucSetting& setting : settings)
        if (!setting.groupId.IsEmpty() && setting.groupId.str() == groupID)
            return setting.type;
    return 0;
}

std::map<std::string, int64_t> VMNotificationSettingHelper::getGroupNotifySettingTypes()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    NotificationSettingMgr::MucSettings settings;
    std::map<std::string, int64_t> types;
    if (!manager || !manager->GetMucSettings(settings))
        return types;
    for (const MucSetting& setting : settings)
        if (!setting.groupId.IsEmpty())
            types.emplace(setting.groupId.str(), setting.type);
    return types;
}

// A group without its own rule follows the general setting, where 2 turns messages off; with its
// own rule only 3 does. The two numbers differ because group rules are stored one higher.
bool VMNotificationSettingHelper::enableGroupNotification(const std::string& groupID)
{
    const int64_t type = getGroupNotifySettingType(groupID);
    if (type == 0)
        return getReceiveNotifyMessagesType() != 2;
    return type != 3;
}

bool VMNotificationSettingHelper::resetMucSetting(const std::string& groupID)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    return manager && manager->ResetMucSettings({ MucSetting { QorString(groupID), 0 } });
}

// nullopt means the rules could not be read, an empty vector that no group qualifies;
// getExceptionGroupCount gives 0 for both.
std::optional<std::vector<std::shared_ptr<VMGroupSettingItem>>> VMNotificationSettingHelper::getExceptionalGroupItems()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    NotificationSettingMgr::MucSettings settings;
    if (!manager || !manager->GetExceptionMucSettings(settings))
        return std::nullopt;
    auto facade = messenger();
    std::vector<std::shared_ptr<VMGroupSettingItem>> items;
    for (const MucSetting& setting : settings) {
        if (setting.groupId.IsEmpty())
            continue;
        // Groups the messenger does not know, or that the user is no longer in, are left out, so
        // the list can be shorter than the stored one. Without a messenger it is empty.
        auto group = facade ? facade->getGroupByID(setting.groupId.str()) : nullptr;
        if (group && group->amIInGroup())
            items.push_back(VMGroupSettingItem::getGroupSettingItemWith(setting.groupId.str(), setting.type, group->getGroupName()));
    }
    return items;
}

int64_t VMNotificationSettingHelper::getExceptionGroupCount()
{
    const auto items = getExceptionalGroupItems();
    return items ? static_cast<int64_t>(items->size()) : 0;
}

std::optional<std::string> VMNotificationSettingHelper::getKeywordsSetting()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    StringList keywords;
    if (!manager || !manager->GetKeywordList(keywords))
        return std::nullopt;
    std::string text;
    for (const auto& keyword : keywords) {
        if (keyword.IsEmpty())
            continue;
        // Joined with the comma that keywordsOf splits at, so the text can be edited and passed to
        // setKeywordsSetting. Skipping empty entries avoids stray commas.
        text += (text.empty() ? "" : ",") + keyword.str();
    }
    return text;
}

int64_t VMNotificationSettingHelper::getKeywordCount()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    StringList keywords;
    if (!manager || !manager->GetKeywordList(keywords))
        return 0;
    // Counts the stored entries as they are, without the filter for empty ones that
    // getKeywordsSetting applies.
    return static_cast<int64_t>(keywords.size());
}

void VMNotificationSettingHelper::setKeywordsSetting(const std::string& text)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    // Empty text changes nothing; emptying the list is the job of clearKeywordsSetting.
    if (text.empty() || !manager)
        return;
    // Only the additions are filled in, so this call asks for no stored keyword to be removed.
    manager->UpdateKeywordList({ keywordsOf(text), {} });
}

// Empties a list by reading what is stored and sending all of it as removals, with no additions.
// The flag picks the keywords or the contacts, and the read and the update must use the same one.
void VMNotificationSettingHelper::replaceList(bool keywords)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    StringList list;
    if (!manager || !(keywords ? manager->GetKeywordList(list) : manager->GetContactList(list)))
        return;
    const SettingListChange change { {}, list };
    keywords ? manager->UpdateKeywordList(change) : manager->UpdateContactList(change);
}

void VMNotificationSettingHelper::clearKeywordsSetting() { replaceList(true); }

// nullopt means the list could not be read, an empty vector that it holds no contacts.
std::optional<std::vector<std::string>> VMNotificationSettingHelper::getExceptionContacts()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    StringList contacts;
    if (!manager || !manager->GetContactList(contacts))
        return std::nullopt;
    std::vector<std::string> jids;
    for (const auto& jid : contacts)
        if (!jid.IsEmpty())
            jids.push_back(jid.str());
    return jids;
}

// Rooms, blocked and pending people stay stored but are not counted.
int64_t VMNotificationSettingHelper::getExceptionContactCount()
{
    auto facade = messenger();
    NotificationSettingMgr* manager = getNotifySettingMgr();
    StringList contacts;
    if (!facade || !manager || !manager->GetContactList(contacts))
        return 0;
    int64_t count = 0;
    for (const auto& jid : contacts) {
        if (jid.IsEmpty())
            continue;
        // A stored jid that the messenger has no buddy for is not counted either. With five
        // stored, one of them a room and one blocked, the count is 3.
        auto buddy = facade->getBuddyByJID(jid.str());
        if (buddy && !facade->isVelaRoomContact(jid.str()) && !facade->isUserBlocked(jid.str()) && !buddy->isPending)
            ++count;
    }
    return count;
}

void VMNotificationSettingHelper::setExceptionContacts(const ContactChoices& choices)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    if (choices.empty() || !manager)
        return;
    SettingListChange change;
    // Each choice goes to one of the two lists, and both travel in a single update. Contacts not
    // named in the choices are not touched.
    for (const auto& [jid, chosen] : choices)
        (chosen ? change.add : change.remove).emplace_back(jid);
    manager->UpdateContactList(change);
}

void VMNotificationSettingHelper::clearExceptionContacts() { replaceList(false); }

// Compares the whole jid, case included, and reads the stored list again for each call. A failed
// read counts as not being an exception.
bool VMNotificationSettingHelper::isExceptionContact(const std::string& jid)
{
    if (jid.empty())
        return false;
    const auto contacts = getExceptionContacts();
    return contacts && std::find(contacts->begin(), contacts->end(), jid) != contacts->end();
}
