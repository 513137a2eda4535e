/*
 * Keeps one current style action and replaces it whenever the style is set. The style is normal at
 * creation, is decided again from the client type when the conference is ready, and can be put
 * back to normal later. Of the two notifications observed until cleanup, one goes to the current
 * action and the other refreshes the windows after a video change.
 */
#include "meetingwindow/VMConfStyleHelper.h"

#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/styles/VMConfStyleActionNormal.h"
#include "meetingwindow/styles/VMConfStyleActionShareOnly.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

std::shared_ptr<VMConfStyleHelper> VMConfStyleHelper::create()
{
    std::shared_ptr<VMConfStyleHelper> helper(new VMConfStyleHelper());
    // Subscribing takes a weak pointer from self(), so it waits until a shared pointer holds the
    // helper and cannot be done in the constructor.
    helper->initNotifications();
    helper->setConfStyle(Normal);
    return helper;
}

void VMConfStyleHelper::initNotifications()
{
    // The helper holds the subscriptions, so a strong pointer in their callbacks would form a
    // cycle and keep it alive.
    std::weak_ptr<VMConfStyleHelper> weak = self<VMConfStyleHelper>();
    m_subscriptions.observe("Noti_Video_OnOff_InSharingOnly", nullptr, [weak](const base::Notification&) {
        if (auto helper = weak.lock())
            helper->onVideoOnOffInSharingOnlyMeeting();
    });
    m_subscriptions.observe("Noti_ShareReady", nullptr, [weak](const base::Notification& notification) {
        auto helper = weak.lock();
        if (helper && helper->m_styleAction)
            helper->m_styleAction->onSharingSessionReady(VPConfEventHandler::parseNotify(notification).intValue());
    });
}

void VMConfStyleHelper::setConfStyle(int32_t style)
{
    // Any value but ShareOnly gets the normal action. A new action is made even when the style
    // stays the same, so state held in the old one is not carried over.
    m_confStyle = style;
    if (style == ShareOnly)
        m_styleAction = VMConfStyleActionShareOnly::create(self<VMConfStyleHelper>());
    else
        m_styleAction = VMConfStyleActionNormal::create();
    if (auto strip = managers::thumbnailController())
        strip->onSwitchMeeting2ShareOnly(style == ShareOnly);
}

void VMConfStyleHelper::updateConfStyle()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    setConfStyle(helper && helper->isDirectShareClient() ? ShareOnly : Normal);
}

void VMConfStyleHelper::onConfReady()
{
    // The style is settled first, so that initUI and onConfReady reach the final action and not
    // the normal one left from create().
    updateConfStyle();
    if (m_styleAction) {
        m_styleAction->initUI();
        m_styleAction->onConfReady();
    }
}

void VMConfStyleHelper::onVideoOnOffInSharingOnlyMeeting()
{
    auto manager = managers::uiMgr();
    if (!manager)
        return;
    manager->relayoutUI();
    if (auto strip = managers::thumbnailController())
        strip->onSharingOnlyVideoUpdated();
    if (manager->isDualMode())
        if (auto aux = managers::auxUIMgr())
            aux->relayoutUI();
    if (auto main = managers::mainUIMgr())
        main->onVideoUserChanged();
}

void VMConfStyleHelper::switchConfStyle2Normal()
{
    setConfStyle(Normal);
    if (auto main = managers::mainUIMgr())
        main->switch2NormalMeetingUI();
}

void VMConfStyleHelper::cleanup()
{
    m_subscriptions.cancelAll();
    m_styleAction = nullptr;
}
