// The readable form of the messenger's records in the call log.
#include "sim/CallFormat.h"
#include "sim/RecordFormat.h"

using sim::formatArgument;
using sim::formatArguments;

// A bare number with its unit and no braces, unlike the structs below: a count of 1500
// milliseconds reads 1500ms.
std::string formatRecord(const Qor::Time& time) { return std::to_string(time.ToMilliseconds()) + "ms"; }

// Only the fields passed here reach the log, so a field added to the struct stays out of it until
// it is added here too. atList is formatted alone between two groups, and the literal commas join
// the three pieces.
std::string formatRecord(const ChatSendMessage_s& message)
{
    return "{" + formatArguments(message.messageType, message.isE2E, message.sendKind, message.sessionID, message.body,
                                 message.e2eDisplayBody)
           + ", " + formatArgument(message.atList) + ", "
           + formatArguments(message.extension, message.filePath, message.atAll, message.previewBuffer,
                             message.previewSize, message.previewFlag, message.giphyID)
           + "}";
}

std::string formatRecord(const MessageStyleItem_s& item)
{
    return "{" + formatArguments(item.text, item.start, item.end, item.kind, item.emojiIndex, item.name, item.emojiCode)
           + "}";
}

// The members come first through a call of their own, so the comma before the name is written by
// hand; without it the two values would run together.
std::string formatRecord(const GroupChatCreate_s& parameters)
{
    return "{" + formatArgument(parameters.members) + ", "
           + formatArguments(parameters.name, parameters.second, parameters.groupType) + "}";
}

std::string formatRecord(const GiphyRequest_s& request)
{
    return "{" + formatArguments(request.searchText, request.sessionID, request.count, request.fourth) + "}";
}

std::string formatRecord(const GiphyDownload_s& request)
{
    return "{" + formatArguments(request.giphyID, request.second, request.sessionID, request.url, request.isBigPicture)
           + "}";
}

std::string formatRecord(const CodeSnippetEdit_s& edit)
{
    return "{" + formatArguments(edit.kind, edit.localPath, edit.webFileID, edit.fileName) + "}";
}

// isP2P does not choose between the ids: p2pJID and groupID are both written, so the log shows
// what the caller put in each.
std::string formatRecord(const MessageSearchFilter_s& filter)
{
    return "{" + formatArguments(filter.type, filter.isP2P, filter.p2pJID, filter.groupID) + "}";
}

// The filters close the record, after the key and the two values, joined by the comma written
// here.
std::string formatRecord(const MessageSearchRequest_s& request)
{
    return "{" + formatArguments(request.key, request.first, request.second) + ", " + formatArgument(request.filters)
           + "}";
}

std::string formatRecord(const FileSearchRequest_s& request)
{
    return "{" + formatArguments(request.groupID, request.p2pJID, request.key, request.first, request.second,
                                 request.scope, request.isP2P)
           + "}";
}

std::string formatRecord(const JumpToMessageRequest_s& request)
{
    return "{" + formatArguments(request.direction, request.sessionID, request.timeStamp, request.value,
                                 request.maxCount, request.further)
           + "}";
}

// Values are passed without their field names, so a reader tells url from siteName by position
// alone; changing the order changes what a log line means.
std::string formatRecord(const LinkPreview_s& preview)
{
    return "{" + formatArguments(preview.url, preview.siteName, preview.title, preview.description, preview.imageURL,
                                 preview.faviconURL, preview.imagePath, preview.faviconPath)
           + "}";
}

// The two ids come first and the list of urls last.
std::string formatRecord(const LinkCrawlRequest_s& request)
{
    return "{" + formatArguments(request.sessionID, request.messageID) + ", " + formatArgument(request.urls) + "}";
}

std::string formatRecord(const vStickerInfo& sticker)
{
    return "{" + formatArguments(sticker._status, sticker._file_id, sticker._uploading_path) + "}";
}
