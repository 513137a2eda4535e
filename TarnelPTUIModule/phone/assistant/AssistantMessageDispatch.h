#pragma once

#include <cstdint>
#include <memory>

#include "qorlib/QorMQ_Msg.h"

class VelaAssistantIPCServer;

// Decodes one message the assistant sent and calls its listener operation on
// every listener of the server, in the set's order, with the message's
// values. A message that does not parse reaches nobody; nor does a type code
// outside the assistant catalogue, which is not even parsed, nor 40105. A
// listener that takes the link down (the server goes) or leaves the set ends
// the delivery to it and, with the server, to the rest. False when nobody was
// to be told.
bool DispatchAssistantMessage(const Qor::QorMQ_Msg& msg, int32_t type, const std::weak_ptr<VelaAssistantIPCServer>& server);
