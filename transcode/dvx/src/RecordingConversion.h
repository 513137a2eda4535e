#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "Remuxer.h"

namespace dvx {

// Converts the recording of one folder (or one ".vela" file named by itself)
// to the MP4 beside it, on the caller's thread: the recording is checked
// first (gone, unreadable), the movie is written under a ".part" name, read
// back as a movie of the recording's length and only then given its name.
// Any failure leaves neither file behind. 0 on success, Remuxer::kCancelled,
// or the error code of the failure.
int32_t convertRecording(const std::string& folder, uint64_t failWritesAfterBytes, const Remuxer::Progress& progress,
                         const std::atomic<bool>& cancelled);

} // namespace dvx
