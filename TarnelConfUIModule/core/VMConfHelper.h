#pragma once

#include <cstdint>

class IQorAttentionTrackMgrAPI;
class IQorAudioAPI;
class IQorBOMgrAPI;
class IQorChatComponent;
class IQorConfContext;
class IQorConfMgrAPI;
class IQorConfStatus;
class IQorFeedbackMgrAPI;
class IQorPollAPI;
class IQorRecordAPI;
class IQorShareAPI;
class IQorShareSource;
class IQorVideoAPI;
class ITNMeetingItem;
class IVelaChatInWebinar;
class IVelaQAComponent;
class IVelaRaiseHandInWebinar;

// The one place where the in-meeting module obtains the conference interface
// and its sub-interfaces. Nothing is cached: every getter starts again from
// the module's sink, so each answers null before the interface is bound and
// after the module client is gone, and callers test every result.
class VMConfHelper {
public:
    static IQorConfMgrAPI* getConfApi();
    static IQorConfContext* getConfContext();
    static IQorConfStatus* getConfStatusObject();
    static IQorAudioAPI* getAudioApi();
    static IQorVideoAPI* getVideoApi();
    static IQorShareAPI* getShareApi();
    static IQorRecordAPI* getRecordApi();
    static IVelaQAComponent* getQAComponent();
    static IVelaRaiseHandInWebinar* getWebinarHandApi();
    static IVelaChatInWebinar* getWebinarChatComponent();
    static IQorChatComponent* getChatAPIObj();
    static IQorAttentionTrackMgrAPI* getAttentionTrackApi();
    static IQorFeedbackMgrAPI* getFeedbackApi();
    static IQorPollAPI* getPollApi();
    static IQorBOMgrAPI* getBOMgrApi();
    static ITNMeetingItem* getMeetingItem();
    // Null when the user shares nothing.
    static IQorShareSource* getShareSourceById(int32_t userId);
    // 2 while the local user sends a share; 0 without the share interface.
    static int32_t getShareStatus();
};
