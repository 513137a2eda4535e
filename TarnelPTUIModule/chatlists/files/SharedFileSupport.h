#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"

class VMChatFileItem;
class VMFileActionButton;
class VMMessengerAdapter;
namespace base {
class Notification;
}
namespace ui {
class View;
}

// What the shared-file row and the image tile do alike: where a download
// goes, how a share time and an owner read, the sharing window, and the
// notification fields they filter by.
namespace shared_file {

using Text = std::optional<std::string>;

// The free place in the user's Downloads folder for a file another user
// named: the name is first cut to one plain file name (no folders, no "..",
// no leading dot), so that nothing lands outside the folder; then
// "name(n).ext" (or "name(n)") from n = 1 while the place is taken. Nil
// without a Downloads folder or a name.
Text downloadTarget(const Text& fileName);

// A share time in milliseconds as the file lists show it: "Today 09:05 AM"
// on the day it is, else "12/30/2024 09:05 AM" (the calendar year).
std::string shareDateText(int64_t milliseconds);

// "Me" for my file, else the owner's screen name, else the e-mail; empty
// when the messenger does not know the owner.
std::string ownerName(const VMChatFileItem& file);
// A contact's screen name, else its e-mail; empty when the messenger does
// not know the JID.
std::string contactName(const Text& jid);

// File types 1, 4 and 5 are pictures, with previews.
bool isPicture(int32_t fileType);

// The file is downloaded and its local file is on disk.
bool isDownloadedHere(const VMChatFileItem& file);
bool existsOnDisk(const Text& path);

// The file was shared into a group chat in which I am an administrator.
bool sharedIntoGroupIAdminister(const VMChatFileItem& file);

// Asks the chat to download the file of its message (found by its XMPP
// id), when the file's web copy cannot be had; NO when the chat, the message
// or the download is refused.
bool downloadThroughMessage(const Text& sessionID, const Text& messageGuid);

// The Share and More buttons of a hover strip: their pictures, Share's
// title and colours, More's tool tip, sized and laid out at the strip's
// right end, the strip trimmed to them.
void dressShareAndMoreButtons(VMFileActionButton& share, VMFileActionButton& more, ui::View& strip);

// Opens the "Share a File" window with the file.
void showSharingWindow(const std::shared_ptr<VMChatFileItem>& file);

// A string field of a notification's user info; empty when absent.
std::string noteText(const base::Notification& note, const char* key);
// An integer field; `fallback` when absent.
int64_t noteNumber(const base::Notification& note, const char* key, int64_t fallback = 0);

// The messenger facade, or null before the business layer is bound.
VMMessengerAdapter* messenger();

} // namespace shared_file
