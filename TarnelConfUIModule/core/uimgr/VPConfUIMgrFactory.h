#pragma once

#include <memory>
#include <string_view>

#include "base/Object.h"
#include "ui/Forward.h"

class VMAnnotationMgr;
class VMAttentionTrackMgr;
class VMAudioMgr;
class VMAuxUIMgr;
class VMBreakoutSessionMgr;
class VMCastrelMgr;
class VMClosedCaptionMgr;
class VMEventMonitorMgr;
class VMConfStyleHelper;
class VMFitBarMgr;
class VMLiveStreamMgr;
class VMPinVideoMgr;
class VMMainUIMgr;
class VMMeetingDisplayStyleHelper;
class VMMeetingMenuMgr;
class VMNotificationCenter;
class VMQAUIMgr;
class VMRecordMgr;
class VMShareMgr;
class VMShortcuts;
class VMSilentModeHelper;
class VMStatusBarMenuMgr;
class VMUserMeetingPreferences;
class VPAlertManager;
class VPConfChatMgr;
class VPConfLayoutMgr;
class VPConfSendingSharingController;
class VPConfVideoThumbnailViewBarController;

// Makes the managers of a meeting's UI for the UI manager, one operation per
// manager. A manager whose class cannot be made yet answers null (the UI
// manager then leaves its field empty); managers that have no class in this
// module at all go through makeDeclared and cleanUpDeclared by name. Tests
// replace the factory to watch the order of creation and teardown.
class VPConfUIMgrFactory : public base::Object {
public:
    static std::shared_ptr<VPConfUIMgrFactory> create();

    virtual std::shared_ptr<VMUserMeetingPreferences> createUserMeetingPreferences();
    virtual std::shared_ptr<VPConfLayoutMgr> createLayoutMgr();
    virtual std::shared_ptr<VMMeetingDisplayStyleHelper> createDisplayStyleHelper();
    virtual std::shared_ptr<VMSilentModeHelper> createSilentModeHelper();
    virtual std::shared_ptr<VPConfVideoThumbnailViewBarController> createThumbnailVideos();
    virtual std::shared_ptr<VMEventMonitorMgr> createEventMonitorMgr();
    virtual std::shared_ptr<VPAlertManager> createAlertManager();
    virtual std::shared_ptr<VMAudioMgr> createAudioMgr();
    virtual std::shared_ptr<VMRecordMgr> createRecordMgr();
    virtual std::shared_ptr<VMQAUIMgr> createQAMgr();
    virtual std::shared_ptr<VMCastrelMgr> createCastrelMgr();
    virtual std::shared_ptr<VMMainUIMgr> createMainUIMgr();
    virtual std::shared_ptr<VMAuxUIMgr> createAuxUIMgr();
    virtual std::shared_ptr<VMNotificationCenter> createNotificationCenter();
    virtual std::shared_ptr<VPConfChatMgr> createChatMgr();
    virtual std::shared_ptr<VMShareMgr> createShareMgr();
    virtual std::shared_ptr<VPConfSendingSharingController> createSharingSendingController();
    virtual std::shared_ptr<VMBreakoutSessionMgr> createBOMgr();
    virtual std::shared_ptr<VMClosedCaptionMgr> createClosedCaptionMgr();
    virtual std::shared_ptr<VMPinVideoMgr> createPinVideoMgr();
    virtual std::shared_ptr<VMLiveStreamMgr> createLiveStreamMgr();
    virtual std::shared_ptr<VMFitBarMgr> createFitBarMgr();
    // One annotation manager for `shareView` (null: the one without a view).
    virtual std::shared_ptr<VMAnnotationMgr> createAnnotationMgr(const ui::ViewRef& shareView);
    virtual std::shared_ptr<VMStatusBarMenuMgr> createStatusBarMenuMgr();
    virtual std::shared_ptr<VMConfStyleHelper> createConfStyleHelper();
    virtual std::shared_ptr<VMMeetingMenuMgr> createMeetingMenuMgr();
    virtual std::shared_ptr<VMAttentionTrackMgr> createATMgr();

    // Managers and shared objects the UI manager has no field for (the
    // sending-share controller and chat, which are not built yet, the
    // process-wide poll manager and the shared image cache): answers whether
    // one was made, so that teardown asks cleanUpDeclared for it. The
    // standard factory readies the poll manager for the meeting and, at
    // teardown, cleans it up and empties the shared image cache.
    virtual bool makeDeclared(std::string_view manager);
    virtual void cleanUpDeclared(std::string_view manager);

    // The keyboard shortcuts (VPConfUIMgrShortcuts.cpp).
    virtual std::shared_ptr<VMShortcuts> createShortcuts();

protected:
    VPConfUIMgrFactory() = default;
};
