/*
 * Runs two invite lists, contacts and rooms, over one code path that a flag switches between.
 * prepareInviteView builds a list's view on first use and, while it has no content, gatherList
 * fills it from availableBuddies. The view then calls back as its delegate for filtering and
 * selection changes. A directory search spans several calls that share m_lastWebSearchKey,
 * m_webSearchDelay and m_executeWebSearchDoneHandler: the key recorded on typing must still match
 * when the answer arrives, or the answer is dropped. startHangout turns the selection of the tab
 * in front into JIDs for the app helper.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include <algorithm>
#include <unordered_set>

#include "VCommonUI/VPBundleHelper.h"
#include "base/BackgroundQueue.h"
#include "base/Dispatch.h"
#include "base/Strings.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/invite/HangoutServices.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "messaging/VMMessengerAdapter.h"

// The Contacts and Vela Rooms tabs: the lists are gathered on the background
// queue, typing filters locally and, in the contacts view, searches the
// directory half a second after the last key; "Invite" invites the chosen
// contacts into the meeting or starts a call with them.
namespace {

constexpr double kContactsItemWidth = 170;
constexpr double kRoomsItemWidth = 340;
// Both directory search methods of the delegate test this, so shorter keys are filtered locally
// only. It is compared with size(), which counts bytes.
constexpr size_t kShortestSearchKey = 3;
constexpr int kUsageInvite = 8;
constexpr const char* kInvitationTemplate = "%s is calling you from Vela, click link to join.\r\n%s";

// The view holds plain objects; startHangout casts the selected ones back to VMBuddyAdapter.
VMInviteViewDelegate::Entries inviteEntriesOf(const VPHangoutWindow2Controller::BuddyList& buddies)
{
    VMInviteViewDelegate::Entries entries;
    entries.reserve(buddies.size());
    for (const auto& buddy : buddies)
        entries.emplace_back(std::static_pointer_cast<base::Object>(buddy));
    return entries;
}

// Entries must not be null, because the comparison reads both. A missing name counts as empty and
// so comes first; equal names keep their source order.
void sortBuddiesByScreenName(VPHangoutWindow2Controller::BuddyList& buddies)
{
    std::stable_sort(buddies.begin(), buddies.end(), [](const auto& a, const auto& b) {
        return base::caseInsensitiveCompare(a->getScreenName().value_or(""), b->getScreenName().value_or("")) < 0;
    });
}

bool buddyHasJID(const VMBuddyAdapter& buddy) { return buddy.m_jID && !buddy.m_jID->empty(); }

// Flattens the room groups into one list, in group order. Null members may get in here;
// availableBuddies takes them out.
VPHangoutWindow2Controller::BuddyList roomGroupMembers(VMMessengerAdapter& source)
{
    VPHangoutWindow2Controller::BuddyList rooms;
    const auto groups = source.getRoomsGroups();
    if (!groups)
        return rooms;
    for (const auto& group : *groups)
        if (group && group->getBuddyCount() > 0)
            for (size_t index = 0; index < group->getBuddyCount(); ++index)
                rooms.push_back(group->getBuddyAt(index));
    return rooms;
}

// A set of the JIDs already listed keeps the duplicate check linear.
VPHangoutWindow2Controller::BuddyList listableContactsOf(VMMessengerAdapter& source)
{
    VPHangoutWindow2Controller::BuddyList contacts;
    const std::string myJID = source.getMySelfJID();
    std::unordered_set<std::string> listed;
    const uint64_t count = source.getBuddyCount();
    for (uint64_t index = 0; index < count; ++index) {
        auto buddy = source.getBuddyAt(static_cast<uint32_t>(index));
        // The set insertion stands last on purpose: a JID is marked as listed only once its
        // contact has passed the other tests. A rejected entry therefore can't block a later,
        // acceptable one with the same JID.
        if (!buddy || !buddyHasJID(*buddy) || !buddy->isBuddy || buddy->isPending || buddy->isRobot || buddy->isVelaRoom
            || *buddy->m_jID == myJID || !listed.insert(*buddy->m_jID).second)
            continue;
        contacts.push_back(std::move(buddy));
    }
    return contacts;
}

} // namespace

// Uses nothing but its arguments, so gatherList can call it on the background queue. Without a
// messenger the result is an empty list.
VPHangoutWindow2Controller::BuddyList VPHangoutWindow2Controller::availableBuddies(VMMessengerAdapter* source, bool rooms)
{
    if (!source)
        return {};
    BuddyList buddies = rooms ? roomGroupMembers(*source) : listableContactsOf(*source);
    // Nulls have to go before the sort, which dereferences each entry.
    buddies.erase(std::remove(buddies.begin(), buddies.end(), nullptr), buddies.end());
    sortBuddiesByScreenName(buddies);
    return buddies;
}

// ---- Preparing a tab ----

void VPHangoutWindow2Controller::prepareInviteView(bool contacts)
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.startHangoutButton->setHidden(false);
    // A reference to the member, so that the view created below is kept for the next visit to the
    // tab.
    auto& view = contacts ? m_inviteContactView : m_inviteVelaRoomView;
    if (!view) {
        const ui::ViewRef page = (contacts ? o.friendsTabViewItem : o.roomTabViewItem)->view();
        view = VMInviteView::initWithFrame(page->bounds(), contacts ? kInviteViewContacts : kInviteViewRooms);
        view->setContentItemWidth(contacts ? kContactsItemWidth : kRoomsItemWidth);
        view->setDelegate(self<VPHangoutWindow2Controller>());
        view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        page->addSubview(view);
    }
    // A new view shows an empty grid: no content yet.
    if (!view->content() || view->content()->empty()) {
        // The progress state lasts until gatherList's main-thread block ends it. A list that came
        // back empty is gathered again the next time the tab is prepared.
        view->setProcessing(true);
        if (contacts)
            updateFriendsInfo();
        else
            updateRoomsInfo();
    }
    scheduleStateUpdate(view, contacts ? m_contactsStateDelay : m_roomsStateDelay);
    // The view may still hold a selection from an earlier visit, so the start button is brought in
    // line with it.
    iniviteViewSelectionDidChanged(*view);
}

// Subscribes the presence of the visible cards once the tab has settled.
void VPHangoutWindow2Controller::scheduleStateUpdate(const std::shared_ptr<VMInviteView>& view, base::Subscriptions& delay)
{
    // Restarting the delay leaves one pending update per tab, however quickly the user switches
    // back and forth.
    delay.cancelAll();
    std::weak_ptr<VMInviteView> weak = view;
    delay.afterDelay(kPresenceUpdateDelay, [weak] {
        if (auto shown = weak.lock())
            shown->updateState();
    });
}

void VPHangoutWindow2Controller::updateFriendsInfo() { gatherList(false); }

void VPHangoutWindow2Controller::updateRoomsInfo() { gatherList(true); }

// The list is made off the main thread; the view, if it still exists, gets
// it on the main thread.
void VPHangoutWindow2Controller::gatherList(bool rooms)
{
    VMMessengerAdapter* source = hangout::messengerAdapter();
    // The shared pointer keeps the messenger alive while the background block reads from it. The
    // controller is held weakly, so a closed window is not kept alive by a slow list.
    std::shared_ptr<VMMessengerAdapter> keptSource = source ? source->self<VMMessengerAdapter>() : nullptr;
    std::weak_ptr<VPHangoutWindow2Controller> weak = self<VPHangoutWindow2Controller>();
    base::dispatch::globalAsync([weak, rooms, keptSource]() mutable {
        auto list = availableBuddies(keptSource.get(), rooms);
        base::dispatch::mainAsync([weak, rooms, list = std::move(list), keptSource = std::move(keptSource)] {
            auto controller = weak.lock();
            // With the controller gone this is null and the list is discarded. Otherwise it is a
            // copy of the shared pointer, which holds the view during the update.
            const auto& view = !controller ? nullptr : rooms ? controller->m_inviteVelaRoomView : controller->m_inviteContactView;
            if (!view)
                return;
            view->setProcessing(false);
            view->setContent(inviteEntriesOf(list));
        });
    });
}

// ---- Typing in an invite view ----

std::optional<VMInviteViewDelegate::Entries> VPHangoutWindow2Controller::inviteViewFilteredResultWithKey(
    VMInviteView& view, const std::string& key)
{
    // No value means that there was no messenger or no match list; an empty list means that
    // matches came back but none fitted this view.
    VMMessengerAdapter* source = hangout::messengerAdapter();
    const auto matched = source ? source->getMatchedBuddiesByKey(key) : std::nullopt;
    if (!matched)
        return std::nullopt;
    const bool roomsView = view.type() == kInviteViewRooms;
    BuddyList kept;
    for (const auto& buddy : *matched)
        if (buddy && buddyHasJID(*buddy) && !buddy->isPending && !buddy->isRobot && buddy->isVelaRoom == roomsView)
            kept.push_back(buddy);
    return inviteEntriesOf(kept);
}

bool VPHangoutWindow2Controller::inviteViewShouldAdvanceFilterWithKey(VMInviteView& view, const std::string& key)
{
    return view.type() == kInviteViewContacts && key.size() >= kShortestSearchKey;
}

// Each new key restarts the delay and replaces the handler. If "anna" follows "ann" within the
// delay, the timer for "ann" is cancelled and only "anna" is searched. The key is recorded at
// once, before the search starts, so repeating it neither restarts the timer nor changes the
// handler.
void VPHangoutWindow2Controller::inviteViewAdvanceFilterWithKey(VMInviteView&, const std::string& key,
                                                                CompleteHandler handler)
{
    if (key.size() < kShortestSearchKey || key == m_lastWebSearchKey)
        return;
    m_webSearchDelay.cancelAll();
    m_webSearchDelay.afterDelay(kWebSearchDelay, [this, key] { startWebSeachWithKey(key); });
    m_executeWebSearchDoneHandler = std::move(handler);
    m_lastWebSearchKey = key;
}

void VPHangoutWindow2Controller::inviteViewCanclePreviousAdvanceFiltering(VMInviteView& view)
{
    if (view.type() != kInviteViewContacts || !m_lastWebSearchKey || m_lastWebSearchKey->empty())
        return;
    // Stops a search that is still waiting out its delay from starting.
    m_webSearchDelay.cancelAll();
    dropPendingWebSearch();
}

void VPHangoutWindow2Controller::startWebSeachWithKey(const std::string& key)
{
    if (VMMessengerAdapter* source = hangout::messengerAdapter())
        source->searchBuddyByKey(key);
}

void VPHangoutWindow2Controller::onWebSearchDoneWithKey(const std::string& key)
{
    // An answer counts only for the key recorded last: with "anna" recorded, a late answer for
    // "ann" ends here and leaves the handler waiting.
    if (!m_inviteContactView || !m_lastWebSearchKey || m_lastWebSearchKey->empty() || *m_lastWebSearchKey != key)
        return;
    VMMessengerAdapter* source = hangout::messengerAdapter();
    const auto results = source ? source->getBuddySearchData() : std::nullopt;
    BuddyList kept;
    const std::string myJID = source ? source->getMySelfJID() : std::string();
    // Results exist only if there was a messenger, so source can be used inside the loop without
    // another test.
    if (results)
        for (const auto& buddy : *results)
            if (buddy && buddy->m_jID.value_or("") != myJID && !source->isVelaRoomContact(buddy->m_jID) && !buddy->isRobot)
                kept.push_back(buddy);
    // Handler and key are cleared before the call, so a handler that starts a new search finds a
    // fresh state and its new values aren't wiped afterwards.
    auto handler = std::exchange(m_executeWebSearchDoneHandler, nullptr);
    m_lastWebSearchKey.reset();
    if (handler)
        handler(results ? std::optional<Entries>(inviteEntriesOf(kept)) : std::nullopt, key);
}

// ---- Invite ----

std::shared_ptr<VMInviteView> VPHangoutWindow2Controller::selectedInviteView() const
{
    // Null can mean that another tab is in front or that this tab's view has not been made yet;
    // callers that must tell these apart test the tabs themselves.
    if (isTabSelected(m_outlets ? m_outlets->friendsTabViewItem : nullptr))
        return m_inviteContactView;
    if (isTabSelected(m_outlets ? m_outlets->roomTabViewItem : nullptr))
        return m_inviteVelaRoomView;
    return nullptr;
}

// Ignores which view reported the change and reads the one in front, so a hidden list can't switch
// the button. On other tabs the button is left as it is.
void VPHangoutWindow2Controller::iniviteViewSelectionDidChanged(VMInviteView&)
{
    const bool onInviteTab = m_outlets
        && (isTabSelected(m_outlets->friendsTabViewItem) || isTabSelected(m_outlets->roomTabViewItem));
    if (!onInviteTab)
        return;
    const auto view = selectedInviteView();
    m_outlets->startHangoutButton->setEnabled(view && !view->selectedObjects().empty());
}

void VPHangoutWindow2Controller::startHangout()
{
    const auto view = selectedInviteView();
    const bool onInviteTab = m_outlets
        && (isTabSelected(m_outlets->friendsTabViewItem) || isTabSelected(m_outlets->roomTabViewItem));
    if (!onInviteTab)
        return;
    VMMessengerAdapter* source = hangout::messengerAdapter();
    std::vector<std::string> jids;
    for (const auto& entry : view ? view->selectedObjects() : Entries {}) {
        const auto buddy = entry.objectAs<VMBuddyAdapter>();
        // The selection may be older than the messenger's data, so each contact is looked up again
        // and dropped if it is no longer known.
        const auto known = buddy && source ? source->getBuddyByJID(buddy->m_jID) : nullptr;
        if (known && buddyHasJID(*known))
            jids.push_back(*buddy->m_jID);
    }
    // The localised template is handed over with its "%s" marks still in place; nothing is filled
    // in here.
    const std::string invitation = VPBundleHelper::localizedString(kInvitationTemplate);
    if (VPPTAppHelperAdapter* app = hangout::ptAppHelper()) {
        // Inside a meeting the contacts are invited to it, whatever their number. Outside one, a
        // single JID starts a direct video call, while two or more start a group call.
        if (m_meetingID) {
            app->inviteBuddiesToConfByJIDs(jids, {}, *m_meetingID, hangout::activeMeetingNumber(), invitation);
        } else if (jids.size() == 1) {
            app->inviteToVideoCallByJID(jids.front(), invitation);
        } else {
            app->startGroupVideoCallByJIDs(jids, {}, invitation);
        }
    }
    hangout::logUsage(kUsageInvite, static_cast<uint32_t>(jids.size()), 0);
    clickCancel();
}

// Refreshes one card. A notification without a "jid", or with one the messenger doesn't know,
// changes nothing.
void VPHangoutWindow2Controller::updateTheItem(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    const base::Value* jidValue = info ? info->find("jid") : nullptr;
    const std::string jid = jidValue ? jidValue->stringValue() : std::string();
    VMMessengerAdapter* source = hangout::messengerAdapter();
    const auto buddy = jid.empty() || !source ? nullptr : source->getBuddyByJID(jid);
    if (!buddy)
        return;
    // The contact's own kind decides which list holds its card, not the tab in front.
    const auto& view = buddy->isVelaRoom ? m_inviteVelaRoomView : m_inviteContactView;
    if (view)
        view->updateTheItem(jid);
}
