#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

constexpr const char* kNotiUserActiveShare = "Noti_User_ActiveShare";
constexpr const char* kNotiStartShareFailed = "Noti_Start_Share_Failed";

// The share interface's start, capture target and stop for the sending
// controller; no state of its own. Each call does nothing without the
// share interface.
class VPSharingSendingHelper : public base::Object {
public:
    static std::shared_ptr<VPSharingSendingHelper> create();
    ~VPSharingSendingHelper() override { cleanUp(); }

    // Starts a share unless one starts or is sent already; a refused start
    // stops and tells the user the error.
    virtual void startSharing();
    // What the share captures: the display of a screen share, the window of a
    // window share, 0 for any other type; a refusal stops the share.
    virtual void setCaptureWindowID(int64_t windowId, int64_t displayId, int64_t sharingType, bool isRestartAnnotaiton);
    virtual void stopSharing();
    void cleanUp() { }

protected:
    VPSharingSendingHelper() = default;
};
