/*
 * Registers the sink with the messenger services and turns their connection, buddy, contact-group,
 * search, link-preview and unsupported-message events into bridge calls or posted notifications.
 * Handlers commonly drop an event whose ID is empty and convert the rest to std::string before
 * passing it on. The bridge is locked anew for an event, so one that needs it is silently dropped
 * once the bridge is gone, while posted notifications still go out. Several bulk events are routed
 * through single-item handlers, which keeps the checks in one place.
 */
#include "messaging/sink/VMIMMessageSink.h"

#include "business/GroupMemberReader.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaMessenger.h"
#include "business/LinkCrawler.h"
#include "business/UnsupportMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VPAppAdapterBase.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/SinkSupport.h"

using im_sink::isEmpty;
using im_sink::nonEmpty;
using im_sink::post;
using im_sink::text;

VMIMMessageSink::VMIMMessageSink(std::weak_ptr<VMIMMsgSinkWrapper> bridge)
    : m_bridge(std::move(bridge))
{
}

VMIMMessageSink::~VMIMMessageSink()
{
    // Has to come first: the services were given raw pointers into this object, and a later event
    // through one of them would reach freed memory.
    unregisterSink();
    m_bridge.reset();
}

// ---- Registration ----

void VMIMMessageSink::registerSink() { handToServices(true); }

void VMIMMessageSink::unregisterSink()
{
    // Null is handed over without looking at which sink a service holds, so a successor must be
    // registered after this call, not before. The facade is cleaned up even without an application
    // interface, since handToServices() then merely returns.
    handToServices(false);
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->cleanup();
}

void VMIMMessageSink::handToServices(bool registering)
{
    // When there is no application interface yet, nothing is handed over and the caller is not
    // told; a registration tried that early has to be repeated.
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    if (!app)
        return;
    // The cast picks the part of this object that the service calls back through. With several
    // base classes these parts can lie at different addresses.
    if (IVelaMessenger* messenger = app->GetMessenger())
        messenger->SetUISink(registering ? static_cast<IVelaMessengerUI*>(this) : nullptr);
    if (LinkCrawler* crawler = app->GetLinkCrawler())
        crawler->SetUISink(registering ? static_cast<ns_im_crawler::CrawlerUICallback*>(this) : nullptr);
    if (GroupMemberReader* reader = app->GetGroupMemberReader())
        reader->SetUISink(registering ? static_cast<AsynReadGroupMemberUICallback*>(this) : nullptr);
    if (UnsupportMessageHelper* helper = app->GetUnsupportMessageHelper())
        helper->SetUISink(registering ? static_cast<ns_unsupport_message::UnsupportMessageUICallBack*>(this) : nullptr);
}

// ---- Connection and presence ----

void VMIMMessageSink::OnDataReady()
{
    if (auto b = bridge())
        b->onDataReady();
}

void VMIMMessageSink::OnConnectingBegin() { post("kIM_ChatBeginConnecting"); }

void VMIMMessageSink::OnConnectReturn(uint32_t error)
{
    if (auto b = bridge())
        b->onConnectRetrurn(error);
}

void VMIMMessageSink::OnMyPresenceChanged()
{
    if (auto b = bridge())
        b->onMyPresenceChanged();
}

void VMIMMessageSink::OnBuddyListUpdated()
{
    if (auto b = bridge())
        b->onBuddyListUpdated();
}

void VMIMMessageSink::OnBuddyInfoUpdated(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    // The flag separates the two uses of this bridge call: false here for changed details, true
    // from OnBuddyPresenceUpdated() for changed presence.
    if (auto b = bridge())
        b->onBuddyInfoUpdated(text(jid), false);
}

void VMIMMessageSink::OnLargeBuddiesOnline() { post("kIM_IndicateLargeBuddiesOnline"); }

void VMIMMessageSink::OnBuddyPresenceUpdated(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    if (auto b = bridge())
        b->onBuddyInfoUpdated(text(jid), true);
}

// The bulk presence updates go through the single one, so that an override
// of it changes them too.
void VMIMMessageSink::OnBuddiesPresenceUpdated(const IDList& jids, const IDList& moreJids)
{
    // Duplicates are not removed: the lists {a, b} and {b} make three single updates, two of them
    // for b.
    for (const QorString& jid : jids)
        OnBuddyPresenceUpdated(jid);
    for (const QorString& jid : moreJids)
        OnBuddyPresenceUpdated(jid);
}

void VMIMMessageSink::OnBuddiesPresenceUpdatedInList(const IDList& jids, const std::list<QorString>& moreJids)
{
    OnBuddiesPresenceUpdated(jids, IDList(moreJids.begin(), moreJids.end()));
}

void VMIMMessageSink::OnBuddiesPresenceUpdatedAll(const IDList& jids)
{
    for (const QorString& jid : jids)
        OnBuddyPresenceUpdated(jid);
}

void VMIMMessageSink::OnBuddiesPresenceRefreshed(const std::list<QorString>& jids)
{
    for (const QorString& jid : jids)
        OnBuddyPresenceUpdated(jid);
}

void VMIMMessageSink::OnSubscribedPresenceExpired(const IDList& jids, int32_t kind)
{
    // Posted even when no JID is left after the filtering, so observers must expect an empty
    // array.
    post("kIM_NotifySubscribedPresenceExpired",
         base::Dictionary { { "type", kind }, { "array", im_sink::toArray(nonEmpty(jids)) } });
}

// ---- Contact groups ----

void VMIMMessageSink::OnBuddyGroupsRemoved(const IDList& groupIDs)
{
    // Tests the list as received, before filtering: a list of nothing but empty IDs passes and
    // reaches the bridge as an empty list.
    if (groupIDs.empty())
        return;
    if (auto b = bridge())
        b->onBuddyGroupsRemoved(nonEmpty(groupIDs));
}

void VMIMMessageSink::OnBuddyGroupAdded(const QorString& groupID)
{
    if (isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onBuddyGroupAdded(text(groupID));
}

void VMIMMessageSink::OnBuddyGroupInfoUpdated(const QorString& groupID)
{
    if (isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onBuddyGroupInfoUpdated(text(groupID));
}

void VMIMMessageSink::OnBuddyGroupMembersAdded(const QorString& groupID, const IDList& jids)
{
    if (isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onBuddyGroupMembersAdded(text(groupID), nonEmpty(jids));
}

void VMIMMessageSink::OnBuddyGroupMembersRemoved(const QorString& groupID, const IDList& jids)
{
    if (isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onBuddyGroupMembersRemoved(text(groupID), nonEmpty(jids));
}

void VMIMMessageSink::OnBuddyGroupsReloaded(const std::vector<BuddyGroupRecord_s>& groups)
{
    auto b = bridge();
    for (const BuddyGroupRecord_s& group : groups) {
        if (!isEmpty(group.groupID) && b)
            b->onBuddyGroupReload(text(group.groupID));
    }
}

void VMIMMessageSink::OnBuddyGroupsListed(const QorString& jid, const IDSet& groupIDs)
{
    if (isEmpty(jid))
        return;
    // Turns the report round, from one buddy with many groups to one addition per group: buddy j
    // with {g1, g2} gives two bridge calls, each with the list {j}.
    auto b = bridge();
    for (const QorString& groupID : groupIDs) {
        if (!isEmpty(groupID) && b)
            b->onBuddyGroupMembersAdded(text(groupID), { text(jid) });
    }
}

void VMIMMessageSink::OnBuddyAddedToGroup(const QorString& jid, int32_t result, const QorString& groupID)
{
    if (result != 0 || isEmpty(jid) || isEmpty(groupID))
        return;
    OnBuddyGroupMembersAdded(groupID, { jid });
}

void VMIMMessageSink::OnContactRemoved(const QorString& jid, int32_t result)
{
    if (result != 0 || isEmpty(jid))
        return;
    if (auto b = bridge())
        b->onRemoveContact(text(jid));
}

// ---- Search and subscriptions ----

void VMIMMessageSink::OnSearchBuddyReturn(const QorString& jid, uint32_t result)
{
    if (isEmpty(jid))
        return;
    if (auto b = bridge())
        b->onSearchBuddy(text(jid), result);
}

void VMIMMessageSink::OnSearchBuddyByKeyReturn(const QorString& key, uint32_t result)
{
    if (isEmpty(key))
        return;
    if (auto b = bridge())
        b->onSearchBuddyByKey(text(key), result);
}

void VMIMMessageSink::OnSubscribeRequest(const QorString& jid, const QorString& message)
{
    if (isEmpty(jid) || isEmpty(message))
        return;
    if (auto b = bridge())
        b->notifySubscribeRequest(text(jid), text(message));
}

void VMIMMessageSink::OnSubscriptionAccepted(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    if (auto b = bridge())
        b->notifySubscriptionAccepted(text(jid));
}

void VMIMMessageSink::OnSubscriptionDenied(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    if (auto b = bridge())
        b->notifySubscriptionDenied(text(jid));
}

void VMIMMessageSink::OnSubscribeRequestUpdated(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    if (auto b = bridge())
        b->notifySubscribeRequestUpdated(text(jid));
}

// ---- The public-room search ----

// The bridge takes the number first and the first index second.
void VMIMMessageSink::OnSearchResult(int32_t result, uint32_t fromIndex, uint32_t count)
{
    // A failed search ends here without a word to the bridge, so whoever waits for results gets no
    // call at all.
    if (result != 0)
        return;
    if (auto b = bridge())
        b->onPublicRoomSearchBackWithCount(count, fromIndex);
}

// ---- The link crawler ----

namespace {

base::Dictionary previewEntry(const LinkPreview_s& preview)
{
    // All eight keys are present in an entry; a missing site name or image shows as an empty text,
    // not as an absent key.
    return base::Dictionary {
        { "url", text(preview.url) },          { "siteName", text(preview.siteName) },
        { "title", text(preview.title) },      { "desc", text(preview.description) },
        { "imageURL", text(preview.imageURL) }, { "favicon", text(preview.faviconURL) },
        { "imagePath", text(preview.imagePath) }, { "faviconPath", text(preview.faviconPath) },
    };
}

} // namespace

void VMIMMessageSink::OnURLCrawled(const CrawlResult_s& crawl)
{
    if (isEmpty(crawl.messageID) || isEmpty(crawl.sessionID) || crawl.previews.empty())
        return;
    base::Array previews;
    for (const LinkPreview_s& preview : crawl.previews) {
        // A preview needs its address, title and description; images and site name are optional.
        // If none qualifies, the notification still goes out with an empty array.
        if (!isEmpty(preview.url) && !isEmpty(preview.title) && !isEmpty(preview.description))
            previews.emplace_back(previewEntry(preview));
    }
    post("kIM_CrawlURLBack", base::Dictionary { { "sessionID", text(crawl.sessionID) },
                                                { "msgID", text(crawl.messageID) },
                                                { "array", std::move(previews) } });
}

void VMIMMessageSink::OnPreviewImageDownloaded(uint32_t result, const QorString& requestID)
{
    linkPreviewDownloaded(result, requestID, true);
}

void VMIMMessageSink::OnFaviconDownloaded(uint32_t result, const QorString& requestID)
{
    linkPreviewDownloaded(result, requestID, false);
}

void VMIMMessageSink::linkPreviewDownloaded(uint32_t result, const QorString& requestID, bool isImage)
{
    if (isEmpty(requestID))
        return;
    // The unsigned result is narrowed to a signed one for the dictionary, so a code above
    // 2147483647 would appear negative to observers.
    post("kIM_LinkPreviewDownloaded", base::Dictionary { { "requestID", text(requestID) },
                                                         { "result", static_cast<int32_t>(result) },
                                                         { "isImage", isImage } });
}

// ---- The group-member reader and unsupported messages ----

void VMIMMessageSink::OnGroupMembersRead(const QorString& sessionID, const std::vector<GroupMember_s>& /*members*/)
{
    // The members that were read are not passed on; the event only signals that the group changed,
    // and the session ID goes along unchecked.
    OnGroupInfoChanged(sessionID);
}

void VMIMMessageSink::OnUnsupportMessagesRefreshed(int32_t flag, int32_t /*value*/, const QorString& sessionID,
                                                   const QorString& messageID)
{
    // A zero flag means no refresh is announced, whatever the IDs hold.
    if (flag == 0 || isEmpty(sessionID) || isEmpty(messageID))
        return;
    post("kIM_NotifyUnsupportMessageRefresh",
         base::Dictionary { { "sessionID", text(sessionID) }, { "messageID", text(messageID) } });
}
