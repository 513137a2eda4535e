#include "core/VMConfHelper.h"

#include "TNConfUI/CTNConfUI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"

namespace {

// The sub-interface `get` hands out, or null without the conference interface.
template <class Get>
auto fromConfApi(Get get) -> decltype(get(*static_cast<IQorConfMgrAPI*>(nullptr)))
{
    auto* api = VMConfHelper::getConfApi();
    return api ? get(*api) : nullptr;
}

} // namespace

IQorConfMgrAPI* VMConfHelper::getConfApi()
{
    auto* sink = get_conf_ui_sink();
    return sink ? sink->GetConfMgrAPI() : nullptr;
}

IQorConfContext* VMConfHelper::getConfContext() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetConfContext(); }); }
IQorConfStatus* VMConfHelper::getConfStatusObject() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetConfStatusObj(); }); }
IQorAudioAPI* VMConfHelper::getAudioApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetAudioObj(); }); }
IQorVideoAPI* VMConfHelper::getVideoApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetVideoObj(); }); }
IQorShareAPI* VMConfHelper::getShareApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetShareObj(); }); }
IQorRecordAPI* VMConfHelper::getRecordApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetRecordObj(); }); }
IVelaQAComponent* VMConfHelper::getQAComponent() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetQAComponent(); }); }

IVelaRaiseHandInWebinar* VMConfHelper::getWebinarHandApi()
{
    return fromConfApi([](IQorConfMgrAPI& api) { return api.GetRaiseHandInWebinar(); });
}

IVelaChatInWebinar* VMConfHelper::getWebinarChatComponent()
{
    return fromConfApi([](IQorConfMgrAPI& api) { return api.GetChatInWebinar(); });
}

IQorChatComponent* VMConfHelper::getChatAPIObj() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetChatComponent(); }); }

IQorAttentionTrackMgrAPI* VMConfHelper::getAttentionTrackApi()
{
    return fromConfApi([](IQorConfMgrAPI& api) { return api.GetAttentionTrackMgr(); });
}

IQorFeedbackMgrAPI* VMConfHelper::getFeedbackApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetFeedbackMgr(); }); }
IQorPollAPI* VMConfHelper::getPollApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetPollObj(); }); }
IQorBOMgrAPI* VMConfHelper::getBOMgrApi() { return fromConfApi([](IQorConfMgrAPI& api) { return api.GetBOMgr(); }); }

ITNMeetingItem* VMConfHelper::getMeetingItem()
{
    auto* context = getConfContext();
    return context ? context->GetMeetingItem() : nullptr;
}

IQorShareSource* VMConfHelper::getShareSourceById(int32_t userId)
{
    auto* share = getShareApi();
    return share ? share->GetShareSourceByUserId(userId) : nullptr;
}

int32_t VMConfHelper::getShareStatus()
{
    auto* share = getShareApi();
    return share ? share->GetShareStatus() : 0;
}
