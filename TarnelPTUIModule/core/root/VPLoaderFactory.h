#pragma once

#include <memory>

#include "base/Object.h"

class FeedBackWindowController;
class VMBOJoiningDlg;
class VMBOLeavingDlg;
class VMCalendarUtilHelper;
class VMCallHistoryHelper;
class VMChatMgr;
class VMDirectShareMgr;
class VMDownloadMgr;
class VMIMMessageHelper;
class VMIMScreenShotMgr;
class VMNormalInfoWindowController;
class VMPTAlertMgr;
class VMPTNavigatorHelper;
class VMPTUIEventCenter;
class VMPTUIMgr;
class VMSIPCallHelper;
class VMSSLVerifyWindowController;
class VMSecurityMgr;
class VMWaitingPromoteWindowController;
class VPConfWindowFollower;
class VPConferenceStatusIndicator;
class VPGDPRConfirmDlg;
class VPJoinConfHelper;
class VPLoginWindowController;
class VPMeetingListHelper;
class VPModuleInteractionPT;
class VPNewVersionUpdateWindowController;
class VPPTEventsHelper;
class VPPTMainMenuMgr;
class VPPTSystemHelper;
class VPTNPTUIHelper;

// Makes the members of the pre-meeting module root and of its UI manager, one
// operation per member. A member whose class this module cannot make yet
// answers null, and its owner leaves the place empty. Tests replace the
// factory to watch the order of creation or to put recording members in.
class VPLoaderFactory : public base::Object {
public:
    static std::shared_ptr<VPLoaderFactory> create();

    // The root's members, in the order the root makes them.
    virtual std::shared_ptr<VPLoginWindowController> createLoginController();
    virtual std::shared_ptr<VPModuleInteractionPT> createModuleInteraction();
    virtual std::shared_ptr<VPPTMainMenuMgr> createMainMenuMgr();
    virtual std::shared_ptr<VPConferenceStatusIndicator> createConfStatus();
    virtual std::shared_ptr<VPPTSystemHelper> createSystemHelper();
    virtual std::shared_ptr<VPTNPTUIHelper> createTNUIHelper();
    virtual std::shared_ptr<VPJoinConfHelper> createJoinConfHelper();
    virtual std::shared_ptr<VPConfWindowFollower> createConfWindowFollower();
    virtual std::shared_ptr<VPNewVersionUpdateWindowController> createUpdateWindowController();
    virtual std::shared_ptr<VPPTEventsHelper> createEventsHelper();
    virtual std::shared_ptr<VPMeetingListHelper> createMeetingListHelper();
    virtual std::shared_ptr<VMIMMessageHelper> createIMMessageHelper();
    virtual std::shared_ptr<VMPTNavigatorHelper> createNavigatorHelper();
    virtual std::shared_ptr<VMNormalInfoWindowController> createNormalInfoWindow();
    // The chat manager of systems before 10.8, and the one of later systems.
    virtual std::shared_ptr<VMChatMgr> createChatMgr();
    virtual std::shared_ptr<VMChatMgr> createUserNotificationChatMgr();
    virtual std::shared_ptr<VMPTUIMgr> createUIMgr();
    virtual std::shared_ptr<VMSIPCallHelper> createSIPCallHelper();
    virtual std::shared_ptr<VMCallHistoryHelper> createCallHistoryHelper();
    virtual std::shared_ptr<VMCalendarUtilHelper> createCalendarUtilHelper();

    // The root's windows made when first needed.
    virtual std::shared_ptr<VMWaitingPromoteWindowController> createWaitingPromoteWindowController();
    virtual std::shared_ptr<VMBOJoiningDlg> createBOJoiningDlg();
    virtual std::shared_ptr<VMBOLeavingDlg> createBOLeavingDlg();
    virtual std::shared_ptr<VMSSLVerifyWindowController> createSSLVerifyWindowController();
    virtual std::shared_ptr<FeedBackWindowController> createFeedbackWindowController();
    virtual std::shared_ptr<VPGDPRConfirmDlg> createGDPRConfirmDlg();

    // The UI manager's members, in the order it makes them; the security
    // manager on first request.
    virtual std::shared_ptr<VMPTUIEventCenter> createEventCenter();
    virtual std::shared_ptr<VMDirectShareMgr> createDirectShareMgr();
    virtual std::shared_ptr<VMIMScreenShotMgr> createScreenShotMgr();
    virtual std::shared_ptr<VMDownloadMgr> createDownloadMgr();
    virtual std::shared_ptr<VMPTAlertMgr> createAlertMgr();
    virtual std::shared_ptr<VMSecurityMgr> createSecurityMgr();

protected:
    VPLoaderFactory() = default;
};
