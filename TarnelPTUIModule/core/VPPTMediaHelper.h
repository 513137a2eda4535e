#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

// Audio devices, ringing and device status prompts of the pre-meeting side.
//
// Not built yet: only what the pre-meeting sink asks of it, doing nothing.
class VPPTMediaHelper : public base::Object {
public:
    static std::shared_ptr<VPPTMediaHelper> create() { return std::shared_ptr<VPPTMediaHelper>(new VPPTMediaHelper()); }
    static VPPTMediaHelper* sharedMediaHelper();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<VPPTMediaHelper> instance);

    virtual void onDeviceStatusChanged(uint32_t /*status*/, uint32_t /*param*/, uint32_t /*handle*/) { }
    virtual void onMicLevelChanged(uint32_t /*level*/) { }
    virtual void onSpeakerLevelChanged(uint32_t /*level*/) { }

protected:
    VPPTMediaHelper() = default;
};
