#pragma once

// The video interface's first table: video control. Its operations are
// declared with the features that call them.
class IQorVideoControlAPI {
public:
    virtual int VideoControlReserved_0() { return 0; }              // 0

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
