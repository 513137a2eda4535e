#pragma once

#include <cstdint>

// The video interface's first table: video control. Its operations are
// declared with the features that call them.
class IQorVideoControlAPI {
public:
    virtual int VideoControlReserved_0() { return 0; }              // 0
    virtual int VideoControlReserved_1() { return 0; }             // 1
    virtual int VideoControlReserved_2() { return 0; }             // 2
    virtual int VideoControlReserved_3() { return 0; }             // 3
    virtual int VideoControlReserved_4() { return 0; }             // 4
    virtual int VideoControlReserved_5() { return 0; }             // 5
    virtual int VideoControlReserved_6() { return 0; }             // 6
    virtual int VideoControlReserved_7() { return 0; }             // 7
    virtual int VideoControlReserved_8() { return 0; }             // 8
    virtual int VideoControlReserved_9() { return 0; }             // 9
    virtual int VideoControlReserved_10() { return 0; }            // 10
    virtual int VideoControlReserved_11() { return 0; }            // 11
    virtual int VideoControlReserved_12() { return 0; }            // 12
    virtual int VideoControlReserved_13() { return 0; }            // 13
    virtual int VideoControlReserved_14() { return 0; }            // 14
    virtual int VideoControlReserved_15() { return 0; }            // 15
    virtual int VideoControlReserved_16() { return 0; }            // 16
    virtual int VideoControlReserved_17() { return 0; }            // 17
    virtual int VideoControlReserved_18() { return 0; }            // 18
    virtual int VideoControlReserved_19() { return 0; }            // 19
    virtual int VideoControlReserved_20() { return 0; }            // 20
    virtual int VideoControlReserved_21() { return 0; }            // 21
    // Whether the machine is fast enough for video features: the second
    // output answers for dual monitors, the third for virtual backgrounds;
    // an output may be null. Non-zero when the check ran.
    virtual int CheckVideoPerformance(int32_t* level, int32_t* dualMonitor, int32_t* virtualBackground) = 0; // 22
    virtual int VideoControlReserved_23() { return 0; }            // 23
    virtual int VideoControlReserved_24() { return 0; }            // 24
    virtual int VideoControlReserved_25() { return 0; }            // 25
    // Whether the gallery may show 49 videos; the flag says that dual-monitor
    // mode is on with more than one screen.
    virtual bool CanShow49WallView(bool dualMonitorOnMultipleScreens) = 0; // 26

protected:
    IQorVideoControlAPI() = default;
    IQorVideoControlAPI(const IQorVideoControlAPI&) = default;
    IQorVideoControlAPI& operator=(const IQorVideoControlAPI&) = default;
    ~IQorVideoControlAPI() = default;
};

// The video interface's second table: the user's video preferences.
class IQorVideoPreferenceAPI {
public:
    virtual int VideoPreferenceReserved_0() { return 0; }           // 0
    virtual int VideoPreferenceReserved_1() { return 0; }           // 1
    virtual int VideoPreferenceReserved_2() { return 0; }           // 2
    virtual int VideoPreferenceReserved_3() { return 0; }           // 3
    virtual bool IsHideNoVideoUsers() = 0;                          // 4
    virtual int VideoPreferenceReserved_5() { return 0; }           // 5
    virtual bool IsHideSelfView() = 0;                              // 6
    virtual int VideoPreferenceReserved_7() { return 0; }           // 7
    virtual int VideoPreferenceReserved_8() { return 0; }           // 8
    virtual int VideoPreferenceReserved_9() { return 0; }           // 9
    virtual int VideoPreferenceReserved_10() { return 0; }          // 10
    virtual int VideoPreferenceReserved_11() { return 0; }          // 11
    virtual bool IsMyVideoSpotlighted() = 0;                        // 12

protected:
    IQorVideoPreferenceAPI() = default;
    IQorVideoPreferenceAPI(const IQorVideoPreferenceAPI&) = default;
    IQorVideoPreferenceAPI& operator=(const IQorVideoPreferenceAPI&) = default;
    ~IQorVideoPreferenceAPI() = default;
};

// Video in the running meeting: one object with two tables; operations of the
// second are called on the object's second part (a static_cast finds it).
// Implemented by the business layer; never deleted through this interface.
class IQorVideoAPI : public IQorVideoControlAPI, public IQorVideoPreferenceAPI {
protected:
    IQorVideoAPI() = default;
    IQorVideoAPI(const IQorVideoAPI&) = default;
    IQorVideoAPI& operator=(const IQorVideoAPI&) = default;
    ~IQorVideoAPI() = default;
};
