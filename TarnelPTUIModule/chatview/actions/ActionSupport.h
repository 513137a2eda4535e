#pragma once

#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

// Small readers shared by the pane's message actions.
namespace chat_actions {

// The messenger adapter while its connection is good; null otherwise.
inline VMMessengerAdapter* connectedMessenger()
{
    VMMessengerAdapter* adapter = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    return adapter && adapter->isConnectionGood() ? adapter : nullptr;
}

} // namespace chat_actions
