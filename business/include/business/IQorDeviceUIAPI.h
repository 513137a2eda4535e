#pragma once

#include <cstdint>

// The device-status sink: the business layer tells the user interface about
// audio and video device changes and levels. Both modules implement it, the
// pre-meeting one registered through the conference interface, the in-meeting
// one as the first table of its sink. Four slots; never deleted through this
// interface.
class IQorDeviceUIAPI {
public:
    virtual int OnDeviceStatusChanged(uint32_t, uint32_t, uint32_t) { return 1; } // 0 (status, param, handle)
    virtual int OnDeviceLevelChanged(uint32_t, uint32_t, int32_t) { return 1; }   // 1 (level, ignored, isMicrophone)
    virtual int DeviceUIReserved_2() { return 1; }                                // 2
    virtual int DeviceUIReserved_3() { return 0; }                                // 3

protected:
    IQorDeviceUIAPI() = default;
    IQorDeviceUIAPI(const IQorDeviceUIAPI&) = default;
    IQorDeviceUIAPI& operator=(const IQorDeviceUIAPI&) = default;
    ~IQorDeviceUIAPI() = default;
};
