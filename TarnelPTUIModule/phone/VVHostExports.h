#pragma once

// The headset device host's C interface.
//
// Not built yet: only the echo-cancellation recommendation the media helper
// asks for, which writes nothing (the option keeps the caller's value).
extern "C" void VVHost_GetRecommendAecOption(const char* microphoneName, const char* speakerName,
                                             unsigned char* option);
