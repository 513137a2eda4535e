#pragma once

#include <string>

// The custom attributes the conversation list puts on its runs, and the
// message types it shows as pictures.
namespace chat_runs {

inline constexpr const char* kUIType = "UIType";
inline constexpr const char* kMessageID = "messageID";
inline constexpr const char* kIsFirstMessage = "isFirstMessage";
inline constexpr const char* kHiddenDate = "hiddenDate";
inline constexpr const char* kHoverIndex = "hoverIndex";
inline constexpr const char* kBackColor = "backColor";
inline constexpr const char* kStatusMessage = "StatusMessage";
inline constexpr const char* kE2EValue = "E2EValue";
inline constexpr const char* kIsDecoding = "isDecoding";
inline constexpr const char* kTime = "time";
inline constexpr const char* kIsPreviewExpanded = "isPriviewExpanded";
inline constexpr const char* kIsEditing = "isEditing";

// The patterns of the day ("time") and of the hover time ("hiddenDate").
inline constexpr const char* kDayPattern = "MM/dd/yyyy";
inline constexpr const char* kHourPattern = "hh:mm a";

// U+2029, which ends every run, and U+2028, which replaces line breaks inside a text.
inline constexpr const char* kParagraphEnd = "\u2029";
inline constexpr const char* kLineSeparator = "\u2028";

// Line breaks of a text become line separators, so that a message stays one
// paragraph; U+2029 ends it.
inline std::string oneParagraph(const std::string& body)
{
    std::string text;
    text.reserve(body.size() + 3);
    for (char c : body) {
        if (c == '\n' || c == '\r')
            text += kLineSeparator;
        else
            text += c;
    }
    return text + kParagraphEnd;
}

// Picture messages: 1 a picture, 5 a PNG picture, 6 a GIF picture.
inline constexpr bool isPictureType(int type) { return type == 1 || type == 5 || type == 6; }

} // namespace chat_runs
