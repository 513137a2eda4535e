#pragma once

#include <memory>
#include <optional>
#include <string>

// One link of a preview as the messenger's crawler described it, with the
// local files of its picture and site icon. The list that downloads them and
// the cell that shows them share one info, so the cell sees each file as soon
// as the list records it.
struct VMPTURLPreviewInfo {
    std::string url;
    std::string siteName;
    std::string title;
    std::string desc;
    std::string imageURL;
    std::string favicon;
    std::string imagePath;
    std::string faviconPath;
    // YES once the local file is there, NO while its download runs; unset before either.
    std::optional<bool> isImageDownloaded;
    std::optional<bool> isFaviconDownloaded;
};
using VMPTURLPreviewInfoRef = std::shared_ptr<VMPTURLPreviewInfo>;
