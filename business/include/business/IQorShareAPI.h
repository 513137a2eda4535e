#pragma once

#include <cstdint>

#include "business/Forward.h"

// One user's shared screen or window as the conference module describes it.
// Its operations are declared with the features that call them. Never deleted
// through this interface.
class IQorShareSource {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual int Reserved_15() { return 0; }                         // 15
    // Whether this client receives the source; `state` gets its state.
    virtual bool IsReceivingFromSource(int32_t* state) = 0;         // 16

protected:
    IQorShareSource() = default;
    IQorShareSource(const IQorShareSource&) = default;
    IQorShareSource& operator=(const IQorShareSource&) = default;
    ~IQorShareSource() = default;
};

// Screen sharing in the running meeting. Implemented by the business layer;
// never deleted through this interface.
class IQorShareAPI {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    // 2 while the local user is sending a share.
    virtual int32_t GetShareStatus() = 0;                            // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    // The user whose share is shown; 0 for none.
    virtual uint32_t GetSharingUserId() = 0;                        // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    // Non-zero while a share is received.
    virtual int32_t IsReceivingShare() = 0;                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    // Null when the user shares nothing.
    virtual IQorShareSource* GetShareSourceByUserId(int32_t userId) = 0; // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    virtual int Reserved_43() { return 0; }                         // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual int Reserved_50() { return 0; }                         // 50
    // Whether the local share is paused; also written to `paused`.
    virtual bool IsSharePaused(uint8_t* paused) = 0;                // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual int Reserved_59() { return 0; }                         // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual int Reserved_61() { return 0; }                         // 61
    virtual int Reserved_62() { return 0; }                         // 62
    virtual int Reserved_63() { return 0; }                         // 63
    virtual int Reserved_64() { return 0; }                         // 64
    virtual int Reserved_65() { return 0; }                         // 65
    virtual int Reserved_66() { return 0; }                         // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual int Reserved_69() { return 0; }                         // 69
    virtual int Reserved_70() { return 0; }                         // 70
    virtual int Reserved_71() { return 0; }                         // 71
    virtual int Reserved_72() { return 0; }                         // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual int Reserved_74() { return 0; }                         // 74
    virtual int Reserved_75() { return 0; }                         // 75
    virtual int Reserved_76() { return 0; }                         // 76
    virtual int Reserved_77() { return 0; }                         // 77
    virtual int Reserved_78() { return 0; }                         // 78
    virtual int Reserved_79() { return 0; }                         // 79
    virtual int Reserved_80() { return 0; }                         // 80
    virtual int Reserved_81() { return 0; }                         // 81
    virtual int Reserved_82() { return 0; }                         // 82
    virtual int Reserved_83() { return 0; }                         // 83
    virtual int Reserved_84() { return 0; }                         // 84
    virtual int Reserved_85() { return 0; }                         // 85
    virtual int Reserved_86() { return 0; }                         // 86
    virtual int Reserved_87() { return 0; }                         // 87
    virtual int Reserved_88() { return 0; }                         // 88
    virtual int Reserved_89() { return 0; }                         // 89
    virtual int Reserved_90() { return 0; }                         // 90
    virtual int Reserved_91() { return 0; }                         // 91
    virtual int Reserved_92() { return 0; }                         // 92
    virtual int Reserved_93() { return 0; }                         // 93
    virtual int Reserved_94() { return 0; }                         // 94
    virtual int Reserved_95() { return 0; }                         // 95
    virtual int Reserved_96() { return 0; }                         // 96
    virtual int Reserved_97() { return 0; }                         // 97
    virtual int Reserved_98() { return 0; }                         // 98
    // Whether the user controls the sharer's screen.
    virtual bool IsRemoteController(uint32_t userId) = 0;           // 99
    virtual int Reserved_100() { return 0; }                        // 100
    virtual int Reserved_101() { return 0; }                        // 101
    virtual int Reserved_102() { return 0; }                        // 102
    virtual int Reserved_103() { return 0; }                        // 103
    virtual int Reserved_104() { return 0; }                        // 104
    virtual int Reserved_105() { return 0; }                        // 105
    virtual int Reserved_106() { return 0; }                        // 106
    virtual int Reserved_107() { return 0; }                        // 107
    virtual int Reserved_108() { return 0; }                        // 108
    virtual int Reserved_109() { return 0; }                        // 109
    virtual int Reserved_110() { return 0; }                        // 110
    virtual int Reserved_111() { return 0; }                        // 111
    virtual int Reserved_112() { return 0; }                        // 112
    virtual int Reserved_113() { return 0; }                        // 113
    virtual int Reserved_114() { return 0; }                        // 114
    // Computer sound is sent with the local share.
    virtual bool IsSendingComputerAudio() = 0;                      // 115
    virtual bool IsReceivingComputerAudio() = 0;                    // 116
    // The user sharing computer sound only; 0 for none.
    virtual uint32_t GetPureComputerAudioSharingUserId() = 0;       // 117

protected:
    IQorShareAPI() = default;
    IQorShareAPI(const IQorShareAPI&) = default;
    IQorShareAPI& operator=(const IQorShareAPI&) = default;
    ~IQorShareAPI() = default;
};
