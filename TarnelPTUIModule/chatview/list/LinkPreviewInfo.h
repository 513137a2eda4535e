#pragma once

#include <string>
#include <string_view>

#include "VCommonUI/VMPTURLPreviewInfo.h"
#include "base/Value.h"

// Link previews of text messages: the setting that turns them on, the
// messenger's notifications about them, and the reading of what the crawler
// tells of a link. A link's description and addresses come from the web pages
// the crawler fetched, so they are read as untrusted text.
namespace link_preview {

// BOOL in the user defaults: previews are shown under messages with links.
inline constexpr const char* kVPSettingShowLinkPreview = "kVPSettingShowLinkPreview";
// A picture or site icon of a preview was downloaded (or failed):
// "requestID", "result" (0 success), "isImage" (YES picture, NO icon).
inline constexpr const char* kLinkPreviewDownloaded = "kIM_LinkPreviewDownloaded";
// The crawler described the links of a message: "sessionID", "msgID", "array".
inline constexpr const char* kCrawlURLBack = "kIM_CrawlURLBack";
// A message shows previews of at most this many links; with more, none.
inline constexpr size_t kMostLinks = 4;

// The info of a link as the messenger describes it ("url", "siteName",
// "title", "desc", "imageURL", "favicon", "imagePath", "faviconPath"); a key
// that is not text counts as empty. Null without a "url".
VMPTURLPreviewInfoRef infoFromValue(const base::Value& value);

// The file name of a downloaded picture: the GUID string (else "defaultName")
// with the extension of the address's last path component. Only a short
// extension of letters and digits is kept, so an address can never put a
// separator, a ".." or a hidden name into the name.
std::string pictureFileName(std::string_view guid, std::string_view address);
// That extension of an address, empty when it has none that can be kept.
std::string safeExtensionOfAddress(std::string_view address);

} // namespace link_preview
