#pragma once

#include <cstdint>

// The transfer states a file cell of the message lists shows (its `status`),
// and the error codes it shows besides (its `fileErrorID`).
namespace file_cell_status {

constexpr int kUploading = 0;
constexpr int kUploadFailed = 2;
// An upload not yet under way.
constexpr int kUploadWaiting = 3;
constexpr int kDownloading = 4;
constexpr int kDownloaded = 5;
constexpr int kDownloadFailed = 6;
constexpr int kPartlyDownloaded = 7;
constexpr int kNotDownloaded = 8;
constexpr int kUploadStopped = 9;
// The message's run is to go at its next update.
constexpr int kRunToGo = 10;

// The transfer timed out.
constexpr int64_t kErrorTimeOut = 24;
// The local file is missing.
constexpr int64_t kErrorFileMissing = 100;

} // namespace file_cell_status
