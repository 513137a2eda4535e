#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "transcode/testing/SampleRecording.h"

namespace transcode::test {

// The converter's bundle in the build tree; the media bundle lies beside it.
inline std::filesystem::path builtMainBundle() { return TRANSCODE_TEST_MAIN_BUNDLE; }

// A recording folder "<name>/" in `parent` holding a sample recording "meeting.vela".
inline std::filesystem::path makeRecordingFolder(const std::filesystem::path& parent, const std::string& name,
                                                 const testing::SampleOptions& options = {})
{
    auto folder = parent / name;
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(testing::writeSampleRecording(folder / "meeting.vela", options, &error)) << error;
    return folder;
}

// The folder path as the converter hands it to the media bundle: with a trailing "/".
inline std::string folderArgument(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace transcode::test
