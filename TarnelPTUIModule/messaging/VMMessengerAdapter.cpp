/*
 * Hands out a new, separately owned messenger adapter per call.
 */
#include "messaging/VMMessengerAdapter.h"

std::shared_ptr<VMMessengerAdapter> VMMessengerAdapter::create()
{
    // std::make_shared cannot reach the protected constructor.
    return std::shared_ptr<VMMessengerAdapter>(new VMMessengerAdapter());
}
