#pragma once

#include <string>

#include "base/Strings.h"

class VMChatMessagesTextView;
class VMPTBaseTextAttachmentCell;
class VMPTDownloadProgress;
class VMPTFileDownloadProgress;

// How the pane's animation clocks read the cells of its message lists.
namespace chat_animation {

// The download progress of a picture, code-snippet placeholder or GIF cell;
// null for any other cell.
VMPTDownloadProgress* downloadProgress(VMPTBaseTextAttachmentCell& cell);
// The file download of a picture or code-snippet placeholder cell; null for
// a GIF cell and any other cell.
VMPTFileDownloadProgress* fileDownload(VMPTBaseTextAttachmentCell& cell);
bool isCellOfMessage(const VMPTBaseTextAttachmentCell& cell, const std::string& messageID);
// Whether an attachment in that range of the list is an animating cell:
// picture, placeholder and GIF cells when `images`, else voice cells. Only
// the attachments of the range are looked at.
bool hasAnimatingCellInRange(const VMChatMessagesTextView& list, base::Range range, bool images);

} // namespace chat_animation
