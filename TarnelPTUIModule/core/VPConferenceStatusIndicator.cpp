/*
 * Works with two readings of the call status: the number last posted, stored by a notification
 * handler, and the live one, asked of the application helper on each call. The join and meeting
 * answers use the live reading alone, so they do not depend on a notification having arrived.
 */
#include "core/VPConferenceStatusIndicator.h"

#include "base/NotificationCenter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"

std::shared_ptr<VPConferenceStatusIndicator> VPConferenceStatusIndicator::init()
{
    std::shared_ptr<VPConferenceStatusIndicator> indicator(new VPConferenceStatusIndicator());
    auto* self = indicator.get();
    // The handler holds a raw pointer, since a shared one would keep the indicator alive through
    // its own subscription; the destructor cancels the subscriptions.
    indicator->m_subscriptions.observe("Noti_IPC_CallStatusChange", nullptr, [self](const base::Notification& n) {
        self->m_conferenceStatus = VPPTSinkEventHandler::parseNotify(n).intValue();
    });
    indicator->m_subscriptions.observe("Noti_MBRequestPTConfStatus", nullptr,
                                       [self](const base::Notification&) { self->onMBRequestConfStatus(); });
    return indicator;
}

VPConferenceStatusIndicator::~VPConferenceStatusIndicator() { cleanUp(); }

void VPConferenceStatusIndicator::cleanUp() { m_subscriptions.cancelAll(); }

uint32_t VPConferenceStatusIndicator::fetchCallStatus()
{
    VPPTAppHelperAdapter* adapter = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // Without a helper the status reads 0, so canJoinByIDNow answers true and isInMeeting false.
    return adapter ? adapter->getCallStatus() : 0;
}

bool VPConferenceStatusIndicator::canJoinByIDNow() { return fetchCallStatus() == 0; }

bool VPConferenceStatusIndicator::isInMeeting() { return fetchCallStatus() != 0; }

void VPConferenceStatusIndicator::onMBRequestConfStatus()
{
    const bool canJoin = canJoinByIDNow();
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post("Noti_PTReplyMBConfStatus", base::Value(),
                     base::Dictionary { { "Param_PTReplyMBConfStatus", canJoin } });
}
