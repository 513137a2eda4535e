/*
 * Answers what the file rows ask about a shared file, its owner and its chats, and lays out their
 * hover buttons. The functions keep nothing between calls; those that need the messenger fetch the
 * facade each time. A null facade or an unknown contact, chat or message ends in an empty text or
 * false, so callers need no checks of their own.
 */
#include "chatlists/files/SharedFileSupport.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/FreeFileName.h"
#include "base/Notification.h"
#include "base/StandardPaths.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileShareAction.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "net/FileNames.h"
#include "ui/Color.h"
#include "ui/View.h"

namespace shared_file {

VMMessengerAdapter* messenger()
{
    return VPPTAppInterfaceAdapter::sharedMessengerAdapter();
}

Text downloadTarget(const Text& fileName)
{
    const std::filesystem::path folder = base::StandardPaths::downloadsFolder();
    if (folder.empty() || !fileName || fileName->empty())
        return std::nullopt;
    const std::string safe = net::safeFileName(*fileName);
    return base::freePathInFolder(folder, safe).string();
}

std::string shareDateText(int64_t milliseconds)
{
    // Integer division drops the milliseconds: 1735549500999 becomes 1735549500 seconds.
    const base::Date shared(static_cast<double>(milliseconds / 1000));
    // The text depends on the moment of the call, so a row filled before midnight goes on reading
    // "Today" until it is filled again.
    if (VMDateAdditions::isSameDayWithDate(shared, base::Date::now()))
        return VPBundleHelper::localizedString("Today") + " " + VMDateAdditions::stringWithPattern(shared, "hh:mm a");
    return VMDateAdditions::stringWithPattern(shared, "MM/dd/yyyy hh:mm a");
}

std::string ownerName(const VMChatFileItem& file)
{
    if (file.isMyFile())
        return VPBundleHelper::localizedString("Me");
    return contactName(file.ownerJID());
}

std::string contactName(const Text& jid)
{
    VMMessengerAdapter* facade = messenger();
    auto buddy = facade && jid ? facade->getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return {};
    // A screen name that is set but empty counts as missing, and the e-mail is tried next.
    if (const auto& name = buddy->getScreenName(); name && !name->empty())
        return *name;
    return buddy->getEmail().value_or("");
}

bool isPicture(int32_t fileType)
{
    return fileType == 1 || fileType == 4 || fileType == 5;
}

bool existsOnDisk(const Text& path)
{
    // With an error_code, exists() reports a file system error, such as a folder that may not be
    // read, as false instead of throwing.
    std::error_code error;
    return path && !path->empty() && std::filesystem::exists(*path, error);
}

bool isDownloadedHere(const VMChatFileItem& file)
{
    // The messenger's flag can outlive the file, which the user may have moved or deleted since,
    // so the disk is asked as well.
    return file.isFileDownloaded() && existsOnDisk(file.localPath());
}

bool sharedIntoGroupIAdminister(const VMChatFileItem& file)
{
    VMMessengerAdapter* facade = messenger();
    if (!facade)
        return false;
    for (const auto& action : file.shareActions()) {
        // sharer() holds the ID the file was shared to, as initWithShareAction fills it, and can
        // therefore be looked up as a session. Shares into chats that are not groups give a null
        // group and are passed over.
        auto session = action->sharer() ? facade->getSessionByID(action->sharer()) : nullptr;
        auto group = session && session->isGroup() ? session->getSessionGroup() : nullptr;
        // One administered group is enough, so the search stops at the first.
        if (group && group->amIAdmin())
            return true;
    }
    return false;
}

bool downloadThroughMessage(const Text& sessionID, const Text& messageGuid)
{
    VMMessengerAdapter* facade = messenger();
    if (!facade || !sessionID || sessionID->empty() || !messageGuid || messageGuid->empty())
        return false;
    auto session = facade->getSessionByID(sessionID);
    auto message = session ? session->getMessageByXMPPGuid(messageGuid) : nullptr;
    // The download call takes the message's own ID, not the XMPP id the caller has, which is why
    // the message is looked up first.
    return message && session->downloadFileForMessage(message->getMessageID(), std::nullopt);
}

void dressShareAndMoreButtons(VMFileActionButton& share, VMFileActionButton& more, ui::View& strip)
{
    const auto bundleImage = [](const char* name) { return VPBundleHelper::resBundleImageForResource(name, "png"); };
    share.setImages(bundleImage("share_normal_ondark"), bundleImage("share_hover_ondark"), bundleImage("share_press_ondark"));
    share.setShouldShowTitle(true);
    share.setTitle(VPBundleHelper::localizedString("Share"));
    share.setNormalTitleColor(ui::Color::colorWithCalibratedWhite(1, 0.7));
    share.setHoverTitleColor(ui::Color::colorWithCalibratedWhite(1, 0.9));
    // Comes after the pictures and the title, because the layout below works with the width that
    // results.
    share.sizeToFit();
    more.setImages(bundleImage("more_normal_ondark"), bundleImage("more_hover_ondark"), bundleImage("more_press_ondark"));
    more.setToolTip(VPBundleHelper::localizedString("More"));
    more.sizeToFit();
    // More 1 point from the strip's right edge and Share 3 points left of
    // it, both centred; the strip then begins 3 points before Share.
    const ui::Rect frame = strip.frame();
    const ui::Size moreSize = more.frame().size;
    const ui::Size shareSize = share.frame().size;
    const double moreX = frame.size.width - moreSize.width - 1;
    // With a 120 point strip, More 24 and Share 60 wide, moreX is 95 and trim is 29. The strip
    // moves right by 29 and shrinks to 91, so its right edge stays put; Share lies at 3 and More
    // at 66. Buttons that need more room give a negative trim, which widens the strip to the left.
    // Run again with the same sizes, trim is 0 and nothing moves.
    const double trim = moreX - 3 - shareSize.width - 3;
    strip.setFrame(ui::Rect(frame.origin.x + trim, frame.origin.y, frame.size.width - trim, frame.size.height));
    more.setFrameOrigin({ moreX - trim, (frame.size.height - moreSize.height) / 2 });
    share.setFrameOrigin({ 3, (frame.size.height - shareSize.height) / 2 });
}

void showSharingWindow(const std::shared_ptr<VMChatFileItem>& file)
{
    VMFileSharingWindowController* window = VMFileSharingWindowController::defaultWindowController();
    if (!window)
        return;
    // The default window is used again for one file after another, so what is left from the last
    // one is cleared before the new file is set.
    window->reset();
    window->setFile(file);
    window->showWindow(nullptr);
}

std::string noteText(const base::Notification& note, const char* key)
{
    const auto& info = note.userInfo();
    // A notification without user info reads like one that lacks the key.
    const base::Value* value = info ? info->find(key) : nullptr;
    return value ? value->stringValue() : std::string();
}

int64_t noteNumber(const base::Notification& note, const char* key, int64_t fallback)
{
    const auto& info = note.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    // A field that is present but null also gives the fallback. A caller that passes -1 can so
    // tell a missing result from a result of 0.
    return value && !value->isNull() ? value->longLongValue() : fallback;
}

} // namespace shared_file
