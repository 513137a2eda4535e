#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

// Starts the recording converter with recordings to convert.
//
// Not built yet: only what the pre-meeting sink and the meeting list ask of
// it, doing nothing.
class PTTranscodeLauncher : public base::Object {
public:
    static std::shared_ptr<PTTranscodeLauncher> create() { return std::shared_ptr<PTTranscodeLauncher>(new PTTranscodeLauncher()); }
    static PTTranscodeLauncher* sharedLauncher();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<PTTranscodeLauncher> instance);

    // Does nothing for no files or while the converter already runs.
    virtual void launchTranscodeAppWithFilesArray(const std::vector<std::string>& /*files*/, int64_t /*fileID*/,
                                                  bool /*shouldPlay*/) { }
    // Converts (and plays, when asked) the recording at the path.
    virtual void launchTranscodeAppWithFileName(const std::string& /*path*/, bool /*shouldPlay*/) { }

protected:
    PTTranscodeLauncher() = default;
};
