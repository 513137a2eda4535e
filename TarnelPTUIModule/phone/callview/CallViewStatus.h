#pragma once

#include <cstdint>

// The phone service's statuses, as the SIP call helper reports them, that
// decide what the phone tab lets the user do.
namespace call_view_status {

// Not registered, registration failed: the account cannot place calls.
inline bool isServiceUnavailable(int32_t status) { return status == 4 || status == 5; }
// Also before the service started: the call button is disabled.
inline bool isServiceDown(int32_t status) { return status == 0 || isServiceUnavailable(status); }
// The service is placing a call.
inline bool isServicePlacingCall(int32_t status) { return status == 20; }

} // namespace call_view_status
