#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"

// The in-meeting module's process-wide meeting query helper: what the meeting
// is doing now (sharing, video, gallery limits, toolbar policy), asked by the
// module's windows and managers.
//
// Not built yet: only the queries the meeting window and its geometry ask
// are declared, each answering NO or 0. No helper is made, so sharedConfHelper
// answers null and callers take every answer as NO or 0.
class VPConfHelper : public base::Object {
public:
    // Null while no helper exists.
    static VPConfHelper* sharedConfHelper();
    // Puts `helper` in the shared helper's place (null drops it), so that a
    // test can choose the answers.
    static void setSharedInstance(std::shared_ptr<VPConfHelper> helper);

    virtual bool canShowThumbnailVideoList() const { return false; }
    virtual bool shouldToolbarAlwaysBeShowing() const { return false; }
    virtual int32_t getVideoUserListCountWithoutMyself() const { return 0; }
    virtual bool isEnable49WallView() const { return false; }
    virtual bool isShowMySelfVideo() const { return false; }
    virtual bool isReceivingSharing() const { return false; }
    virtual bool isSendingSharing() const { return false; }
    virtual bool isReceivingSharing2MainWnd() const { return false; }
    virtual bool isReceivingSharing2AuxWnd() const { return false; }
    virtual bool isNoOneSendingVideo() const { return false; }
    virtual bool isNoVideoMeeting() const { return false; }
    virtual bool isFloatingVideoMode() const { return false; }
    // What the meeting window asks.
    virtual bool isViewOnly() const { return false; }
    virtual bool isViewOnlyClientOnMMR() const { return false; }
    virtual uint32_t getMyUserID() const { return 0; }
    virtual int32_t getUserCount() const { return 0; }
    virtual bool isSendingComputerAudio() const { return false; }
    virtual bool isReceivingComputerAudio() const { return false; }
    virtual bool useOwnFullScreenMode() const { return false; }
    // The desktop system's minor version.
    virtual int getSystemVersion() const { return 0; }
    virtual bool isAccessibilityNotAllowAutoHidden() const { return false; }
    virtual bool isReceivingSharingFromUser(uint32_t /*userId*/) const { return false; }
    virtual bool isVelaRemoteControlAlwaysShowToolbar() const { return false; }
    // A line of the meeting's monitor log under a category.
    virtual void writeMonitorLog(std::string_view /*category*/, const std::optional<std::string>& /*content*/) const { }
    // Asks the pre-meeting module to open its audio (1) or video (2) settings.
    virtual void notifyPTOpenMediaSetting(int /*page*/) const { }
    // The meeting was started to share directly.
    virtual bool isDirectShareClient() const { return false; }
    // The name of the spotlighted participant; empty when nobody is.
    virtual std::string getSpotlightVideoUserName() const { return {}; }

protected:
    VPConfHelper() = default;
};
