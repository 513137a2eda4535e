#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// Annotation on a share view of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorAnnotationAPI {
public:
    using QorString = Qor::CStringT<char>;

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
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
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
    // Writes 1 to `value` when the system cursor must stay visible.
    virtual bool IsAbleToHideSystemCursor(int32_t* value) = 0;      // 34
    virtual int Reserved_35() { return 0; }               // 35
    // The window number of the whiteboard's content window; 0 for none.
    virtual uint32_t GetWbContentWindow() = 0;                      // 36
    // The annotated share is a whiteboard.
    virtual bool IsSharingWhiteboard() = 0;                         // 37
    bool IsWhiteboard() { return IsSharingWhiteboard(); }

    // Tools are named by their tool type (0: none, 1: pen ...); colours are
    // packed 0x00BBGGRR. Out-parameters are valid only where a query answers
    // true.
    virtual void SetToolType(int32_t type) = 0;                     // 38
    virtual bool GetToolType(int32_t& type) = 0;                    // 39
    virtual void SetToolColor(int32_t type, int64_t color) = 0;     // 40
    virtual bool GetToolColor(int32_t type, int64_t& color) = 0;    // 41
    // Non-zero on success.
    virtual int32_t SetToolLineWidth(int32_t type, int32_t width) = 0; // 42
    virtual bool GetToolLineWidth(int32_t type, int32_t& width) = 0; // 43
    // A weight of 0.4 is bold, 0 regular; the italic flag is its lowest bit.
    virtual void SetTextFont(const QorString& name, int32_t size, int64_t color, int32_t italic, float weight) = 0; // 44
    virtual void GetTextFont(QorString& name, int32_t& size, int64_t& color, int32_t& italic, float& weight) = 0; // 45
    virtual void Undo() = 0;                                        // 46
    virtual void Redo() = 0;                                        // 47
    // Every drawing; the local user's; the viewers'.
    virtual void ClearAll() = 0;                                    // 48
    virtual void ClearMine() = 0;                                   // 49
    virtual void ClearOthers() = 0;                                 // 50
    // Whether anything is drawn.
    virtual void HasImprint(bool& flag) = 0;                        // 51
    virtual bool CanUndoRedo(bool& canUndo, bool& canRedo) = 0;     // 52
    virtual void GetComposerVersion(int64_t& version) = 0;          // 53
    // 0 when drawing is usable.
    virtual void GetComposerState(int32_t& state) = 0;              // 54
    // The second value is not 0 when the sharer has a composer viewers can draw with.
    virtual void GetRemoteComposerInfo(int32_t& info, int32_t& remote) = 0; // 55
    // Writes the annotated picture to the file at `path`: UTF-32
    // little-endian code units ending in a 4-byte NUL.
    virtual void SaveSnapshot(const std::vector<uint8_t>& path) = 0; // 56

protected:
    IQorAnnotationAPI() = default;
    IQorAnnotationAPI(const IQorAnnotationAPI&) = default;
    IQorAnnotationAPI& operator=(const IQorAnnotationAPI&) = default;
    ~IQorAnnotationAPI() = default;
};
