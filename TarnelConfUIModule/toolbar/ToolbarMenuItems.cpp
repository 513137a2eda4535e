/*
 * Builds the items of the toolbar's popup menus and decides which recording entries apply. The
 * item builders stack: greyItem localizes and calls greyTitledItem, which recolours what
 * checkedItem made, while the recording entries go through shortcutItem. Chat and recording state
 * is read from the managers when an item is built, so an item does not follow later changes.
 * ItemGroup then puts the items into a menu.
 */
#include "toolbar/ToolbarMenuItems.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "business/QorConfRecords.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "video/VPConfImageHelper.h"

namespace toolbar_menu {

ui::ColorRef itemGrey() { return ui::Color::colorWithCalibratedRed(191 / 255.0, 191 / 255.0, 191 / 255.0, 1); }

ui::ColorRef unreadOrange() { return ui::Color::colorWithCalibratedRed(253 / 255.0, 98 / 255.0, 9 / 255.0, 1); }

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

VMMenuItemRef headerItem(std::string_view key, long tag)
{
    auto item = VMMenuItem::initWithTitle(localized(key));
    item->setTag(tag);
    item->setEnable(false);
    item->setShouldIndent(true);
    item->setTitleColor(ui::Color::whiteColor());
    item->setTitleFont(ui::Font::systemFontOfSize(11));
    return item;
}

VMMenuItemRef greyItem(std::string_view key, long tag, bool ticked) { return greyTitledItem(localized(key), tag, ticked); }

VMMenuItemRef greyTitledItem(std::string title, long tag, bool ticked)
{
    auto item = checkedItem(std::move(title), tag, ticked);
    item->setTitleColor(itemGrey());
    return item;
}

VMMenuItemRef checkedItem(std::string title, long tag, bool ticked)
{
    // Null when not ticked, and then passed as both images, so an unticked item carries no mark.
    auto check = ticked ? VPConfImageHelper::getConfImage("menu_check_mark") : nullptr;
    auto item = VMMenuItem::initWithTitle(std::move(title), check, check);
    item->setTag(tag);
    if (ticked)
        item->setState(ui::ControlState::On);
    return item;
}

VMMenuItemRef liveOnChannelItem(const QorLiveStreamChannel_s& channel)
{
    std::string title = localized("Live on") + " " + channel.name.c_str();
    auto item = VMMenuItem::initWithTitle(title.empty() ? "UnKnown" : title);
    item->setTag(-1);
    // The tag is -1 for every channel, so the key is what tells one channel's item from another's.
    item->setExtraInfo(base::Value(std::string(channel.key.c_str())));
    return item;
}

VMMenuItemRef shortcutItem(std::string_view key, std::string_view shortcut, long tag)
{
    const std::string title = localized(key);
    auto item = VMMenuItem::initWithTitle(title);
    item->setTag(tag);
    const auto font = ui::Font::systemFontOfSize(VMMenuItem::kMenuFontSize);
    const ui::AttributedString attributedTitle(title, ui::TextAttributes { .font = font, .foregroundColor = ui::Color::whiteColor() });
    item->setAttributeTitle(&attributedTitle);
    const ui::AttributedString keys(std::string(shortcut), ui::TextAttributes { .font = font, .foregroundColor = itemGrey() });
    item->setAttribuleShortcut(&keys);
    return item;
}

VMMenuItemRef chatItem(const std::string& title, long tag)
{
    auto chat = managers::chatMgr();
    const int32_t unread = chat ? chat->unread() : 0;
    VMMenuItemRef item;
    // A count above 0 implies that the chat manager exists, so it needs no second null check. With
    // 3 unread, "Chat" becomes "Chat (3)" with the mark while the chat is hidden; while it shows,
    // the title stays plain but is still orange.
    if (unread > 0 && !chat->isChatShowing()) {
        auto mark = VPConfImageHelper::getConfImage("fit_menu_chat_unread");
        item = VMMenuItem::initWithTitle(title + " (" + std::to_string(unread) + ")", mark, mark);
    } else {
        item = VMMenuItem::initWithTitle(title);
    }
    item->setTag(tag);
    if (unread > 0)
        item->setTitleColor(unreadOrange());
    return item;
}

bool offersPauseResumeRecording(const VMRecordMgr& record) { return record.canPauseRecording() || record.canResumeRecording(); }

bool offersLocalRecording(const VMRecordMgr& record)
{
    // Offered either to stop a running local recording, unless a cloud recording is in progress,
    // or to start one where local recording is allowed.
    return (record.amILocalRecording() && !record.isCMRInProgress()) || (!record.isLocalRecordDisabled() && record.canStartRecording());
}

bool offersCloudRecording(const VMRecordMgr& record)
{
    // The first half covers stopping a running cloud recording, the second starting one, which
    // needs both the cloud and the general permission.
    return (record.isCMRInProgress() && record.canStopRecording()) || (record.canStartCMR() && record.canStartRecording());
}

static bool userRecordsNow()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->amIRecordingNow();
}

static bool recordingDisabled()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isRecordDisabled();
}

VMMenuItemRef localRecordingItem(long tag)
{
    auto record = managers::recordMgr();
    // A missing record manager does not hide the entry; the title then falls to "Record" unless
    // the user is recording.
    if (recordingDisabled() || (record && record->isLocalRecordDisabled()))
        return nullptr;
    const char* title = userRecordsNow() ? "Stop Recording" : record && record->canStartCMR() ? "Record on this Computer" : "Record";
    return shortcutItem(title, "\u21E7\u2318R", tag);
}

VMMenuItemRef cloudRecordingItem(long tag)
{
    if (recordingDisabled())
        return nullptr;
    // Asks neither the record manager nor offersCloudRecording(), so a non-null item does not mean
    // that the cloud is available.
    return shortcutItem(userRecordsNow() ? "Stop Recording" : "Record to the Cloud", "\u21E7\u2318C", tag);
}

void ItemGroup::add(const VMMenuItemRef& item)
{
    // Null items are skipped before the separator is considered, so the result of
    // localRecordingItem() can be passed unchecked and a group without items leaves no stray
    // separator. With m_separate set, adding null, A, B gives separator, A, B.
    if (!item || !m_menu)
        return;
    if (!m_added && m_separate)
        m_menu->addItem(VMMenuItem::separatorItem());
    m_added = true;
    m_menu->addItem(item);
}

} // namespace toolbar_menu
