#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The in-meeting module's process-wide meeting query helper: what the meeting
// is doing now (sharing, video, gallery limits, toolbar policy), asked by the
// module's windows and managers.
//
// Not built yet: only the queries the meeting window's geometry asks are
// declared, each answering NO or 0. No helper is made, so sharedConfHelper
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
    virtual bool isOnPremVersion() const { return false; }
    virtual bool isPTLogin() const { return false; }
    virtual bool isFeedbackOff() const { return false; }
    virtual bool amIHost() const { return false; }
    // The window's frame centred over the meeting window (zero here).
    virtual ui::Rect calcWindowInitialRect(const ui::Window* window) const { (void)window; return {}; }
    virtual void writeMonitorLog(const std::string& text, const std::string& content) { (void)text, (void)content; }

protected:
    VPConfHelper() = default;
};
