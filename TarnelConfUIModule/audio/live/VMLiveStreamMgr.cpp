/*
 * Answers questions about the meeting's live stream channels, acts on them and refreshes the
 * interface when their state changes. The queries fetch the channel list from the conference
 * status object at each call, so two calls in a row may see different lists. The actions look up
 * an address or command and hand it to the browser, the pasteboard or the status object. The event
 * handlers update the toolbar and the fit manager, and a start timeout adds a tip. Managers and
 * conference objects may be absent, in which case the step that needs them is left out.
 */
#include "audio/VMLiveStreamMgr.h"

#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/record/RecordNotifications.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/OutsideAddress.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace {

using LiveChannels = std::vector<tagQorLiveChannel>;

LiveChannels liveChannelList() { return VMLiveStreamMgr::getLiveChannelList(); }

// Makes a copy of its own, so the text outlives the channel list it was read from.
std::string liveText(const Qor::CStringT<char>& value) { return std::string(value.c_str()); }

// The key of the first channel with a key that `wanted` accepts.
template <class Wanted>
std::optional<std::string> firstLiveKey(Wanted wanted)
{
    // Channels are tried in list order. One with an empty key is passed over even if it is live,
    // as callers need a key to look it up again.
    for (const tagQorLiveChannel& channel : liveChannelList())
        if (!channel.key.IsEmpty() && wanted(channel))
            return liveText(channel.key);
    return std::nullopt;
}

// The first non-empty field of a channel with that key.
std::optional<std::string> fieldOfLiveChannel(const std::optional<std::string>& key, Qor::CStringT<char> tagQorLiveChannel::*field)
{
    if (!key)
        return std::nullopt;
    // A match with an empty field does not end the search: if two channels share a key and only
    // the second has a viewer URL, the second's is returned.
    for (const tagQorLiveChannel& channel : liveChannelList())
        if (liveText(channel.key) == *key && !(channel.*field).IsEmpty())
            return liveText(channel.*field);
    return std::nullopt;
}

} // namespace

std::shared_ptr<VMLiveStreamMgr> VMLiveStreamMgr::create() { return std::shared_ptr<VMLiveStreamMgr>(new VMLiveStreamMgr()); }

// ---- Queries ------------------------------------------------------------------------------------------------------

bool VMLiveStreamMgr::hasLiveOnStream() const
{
    // No status object, as when there is no conference to ask, counts as not live.
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    return status && status->HasLiveStreamOn();
}

bool VMLiveStreamMgr::isLiveConnecting() const
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    return status && status->IsLiveStreamConnecting();
}

// A refused query counts as no channels, whatever it left in the list.
std::vector<tagQorLiveChannel> VMLiveStreamMgr::getLiveChannelList()
{
    LiveChannels list;
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // Zero or a negative result clears the list, so callers need only test for an empty one.
    if (!status || status->GetLiveStreamChannels(list) <= 0)
        list.clear();
    return list;
}

bool VMLiveStreamMgr::isLiveStreamAvailable() const { return !liveChannelList().empty(); }

std::optional<std::string> VMLiveStreamMgr::getLiveOnOrConnectingChannelKey() const
{
    // List order decides, not state: a connecting channel ahead of a live one is the one returned.
    return firstLiveKey([](const tagQorLiveChannel& channel) { return channel.connecting != 0 || channel.liveOn != 0; });
}

std::optional<std::string> VMLiveStreamMgr::getLiveOnChannelKey() const
{
    return firstLiveKey([](const tagQorLiveChannel& channel) { return channel.liveOn != 0; });
}

std::optional<std::vector<std::string>> VMLiveStreamMgr::getLiveOnChannelKeys() const
{
    const LiveChannels list = liveChannelList();
    // Two kinds of nothing are kept apart: no value means there are no channels, while an empty
    // vector means there are channels but none that is live and has a key.
    if (list.empty())
        return std::nullopt;
    std::vector<std::string> keys;
    for (const tagQorLiveChannel& channel : list)
        if (!channel.key.IsEmpty() && channel.liveOn != 0)
            keys.push_back(liveText(channel.key));
    return keys;
}

std::optional<std::string> VMLiveStreamMgr::getChannelNameForChannelKey(const std::string& key) const
{
    return fieldOfLiveChannel(key, &tagQorLiveChannel::name);
}

std::optional<std::string> VMLiveStreamMgr::getViewerURLForChannelKey(const std::optional<std::string>& key) const
{
    return fieldOfLiveChannel(key, &tagQorLiveChannel::viewerURL);
}

std::optional<std::string> VMLiveStreamMgr::getChanelNameForIndex(int32_t index) const
{
    const LiveChannels list = liveChannelList();
    // The index is checked before the list is read. With two channels, 0 and 1 are valid, while -1
    // and 2 give no value, as does a channel without a name.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || list[static_cast<size_t>(index)].name.IsEmpty())
        return std::nullopt;
    return liveText(list[static_cast<size_t>(index)].name);
}

// ---- Actions ------------------------------------------------------------------------------------------------------

void VMLiveStreamMgr::openInBrowser(const std::string& address)
{
    // Only web page addresses are asked for. The code below runs only once the address was opened.
    if (address.empty() || !ui::openOutsideAddress(address, ui::OutsideAddressKinds::WebPages, "live stream"))
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // The notification goes out only in the app's own full screen mode; in other modes the browser
    // is opened without it.
    if (helper && helper->useOwnFullScreenMode())
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(record_notifications::kNotiOpenBrowser);
}

void VMLiveStreamMgr::startLiveStreamForChannelKey(const std::string& key)
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    if (key.empty() || !context)
        return;
    Qor::CStringT<char> address;
    // The address is filled in by the call and used only if it reports success. Nothing is started
    // here: the stream's start page is opened in the browser.
    if (context->GetLiveStreamStartURL(Qor::CStringT<char>(key.c_str()), address))
        openInBrowser(liveText(address));
}

void VMLiveStreamMgr::openViewerURLForChannelkey(const std::optional<std::string>& key)
{
    if (const auto address = getViewerURLForChannelKey(key))
        openInBrowser(*address);
}

void VMLiveStreamMgr::copyViewerURLForChannelkey(const std::optional<std::string>& key)
{
    // Looked up before the pasteboard is touched, so a missing link leaves the user's earlier
    // clipboard contents alone.
    const auto address = getViewerURLForChannelKey(key);
    if (!address)
        return;
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    if (!pasteboard)
        return;
    // Old contents are cleared first, so no other form of an earlier copy stays beside the link.
    pasteboard->clearContents();
    pasteboard->setString(*address);
    showTip(VPBundleHelper::localizedString("The streaming link has been copied to the clipboard"));
}

void VMLiveStreamMgr::stopLiveStreamForKey(const std::optional<std::string>& /*key*/)
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // The key plays no part, as StopLiveStream takes no channel. Success and a missing status
    // object both end here silently; only a refused stop reaches the alert.
    if (!status || status->StopLiveStream())
        return;
    if (auto alerts = managers::alertManager())
        alerts->showNormalAlertWithString(VPBundleHelper::localizedString("Stop live stream failed!"));
}

void VMLiveStreamMgr::setLayoutMode(bool gallery)
{
    // The choice is passed straight on and not kept here; without a status object it is dropped.
    if (IQorConfStatus* status = VMConfHelper::getConfStatusObject())
        status->SetLiveStreamLayout(gallery);
}

// ---- Events -------------------------------------------------------------------------------------------------------

void VMLiveStreamMgr::liveStreamStatusChanged(uint32_t /*status*/)
{
    // The status value is not used: the views are just told to update. The toolbar and the fit
    // manager are handled apart, so one missing does not stop the other's update.
    auto toolbar = managers::toolbarController();
    if (auto container = toolbar ? toolbar->buttonContainer() : nullptr)
        container->updateLiveStreamView();
    if (auto fit = managers::getFitMgr())
        fit->updateLiveStreamIndicator();
}

void VMLiveStreamMgr::liveStreamStartTimeOut(uint32_t value)
{
    // The refresh comes first, so that it happens even if no channel name is found and the tip is
    // left out.
    liveStreamStatusChanged(value);
    // The value serves as an index into the channel list: 1 names the second channel. One too
    // large for a signed 32-bit integer turns negative and finds no name.
    const auto name = getChanelNameForIndex(static_cast<int32_t>(value));
    if (!name)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // The format is a key for localizedString, and the channel's name is filled into the localized
    // text. Without a helper the meeting text is used.
    const char* format = helper && helper->isWebinar() ? "Unable to stream your webinar to %@.\nYou need to restart steaming."
                                                       : "LN_Meeting_Live_Stream_TimeOut_18924";
    showTip(base::stringWithFormat(VPBundleHelper::localizedString(format), { *name }));
}

// The meeting window's screen while it shows; else the shared screen while
// the own side shares; else none.
std::shared_ptr<ui::Screen> VMLiveStreamMgr::tipScreen()
{
    // A visible meeting window wins even while the user shares another screen.
    auto window = managers::confWindow();
    if (window && window->isVisible())
        return window->screen();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto share = managers::shareMgr();
    if (helper && helper->isSendingSharing() && share)
        return share->getSharedScreen();
    return nullptr;
}

void VMLiveStreamMgr::showTip(const std::string& message)
{
    // The tip is dropped without a tips manager. The screen may be null here, and the system font
    // stands in if the named one is not installed.
    if (auto tips = managers::tipsMgr())
        tips->showWithTip(message, ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), tipScreen());
}
