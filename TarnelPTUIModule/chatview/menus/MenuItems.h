#pragma once

#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// The tags of the chat pane's menus and the small steps its message menu and
// session menus share.
namespace chat_menus {

// The message menu.
inline constexpr long kCopyTag = 9990;
inline constexpr long kOpenFileTag = 9991;
inline constexpr long kShowInFinderTag = 9992;
inline constexpr long kSaveAsTag = 9993;
inline constexpr long kShareTag = 9994;
inline constexpr long kDeleteTag = 9995;
inline constexpr long kAddToEmojiTag = 9996;
inline constexpr long kMarkUnreadTag = 9998;
inline constexpr long kEditTag = 9999;
inline constexpr long kJoinMeetingTag = 10000;

// The session menus.
inline constexpr long kMeetingWithVideoTag = 0;
inline constexpr long kMeetingWithoutVideoTag = 1;
inline constexpr long kSettingsTag = 2;
inline constexpr long kMembersTag = 3;
inline constexpr long kChatHistoryTag = 4;
inline constexpr long kLeaveTag = 5;
inline constexpr long kAddContactTag = 6;
inline constexpr long kBlockTag = 7;
inline constexpr long kDeleteContactTag = 8;
inline constexpr long kClearHistoryTag = 9;
inline constexpr long kMarkAllReadTag = 10;
inline constexpr long kAssignAdminTag = 12;
inline constexpr long kNotificationsTag = 111;

// The messenger's connection is good / the asynchronous messaging features
// (contents, search, custom emoji) are available; NO without the business layer.
bool isConnectionGood();
bool isAsyncAvailable();

// Puts the item just before the menu's last item (first in an empty menu).
void insertBeforeLast(ui::Menu& menu, const ui::MenuItemRef& item);
// Marks every item with the list it serves: YES the live list, NO the history list.
void markItemsForList(ui::Menu& menu, bool liveList);
// A new item with the same title, tag, action, target and represented object (a separator for a separator).
ui::MenuItemRef copyOfItem(const ui::MenuItem& item);
// Removes the item of that tag when the menu has one.
void removeItemWithTag(ui::Menu& menu, long tag);

// What the message menu offers for the attachment of the selected character:
// the file items, custom emoji, share, join the meeting, save the snippet,
// and the file the commands act on.
struct AttachmentItems {
    bool file { false };
    bool emoji { false };
    bool share { false };
    bool join { false };
    bool snippet { false };
    std::optional<std::string> filePath;
    std::optional<std::string> messageID;
};
// Decided by the kind of attachment, the first matching kind winning;
// nullopt for a picture attachment without the wrapper of its file (no items then).
std::optional<AttachmentItems> itemsForAttachment(const ui::TextAttachment& attachment);

} // namespace chat_menus
