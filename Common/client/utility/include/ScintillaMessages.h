#pragma once

#include <cstdint>

// The editing component's documented message numbers and the selectors of
// its view class "ScintillaView", shared by the client that sends them and
// the component that answers them.
namespace scintilla {

constexpr const char* kViewClassName = "ScintillaView";
// (message, wParam, lParam) -> result
constexpr const char* kSetGeneralProperty = "setGeneralProperty:parameter:value:";
// (message, wParam) -> result
constexpr const char* kGetGeneralProperty = "getGeneralProperty:parameter:";
// (message, wParam, pointer) -> result
constexpr const char* kSetReferenceProperty = "setReferenceProperty:parameter:value:";
// (message, wParam, 0xRRGGBB) -> 0
constexpr const char* kSetColorProperty = "setColorProperty:parameter:value:";
// (zero-terminated UTF-8 text) -> 0
constexpr const char* kSetString = "setString:";
// (message, wParam) -> the value last sent with a setter the component only keeps
constexpr const char* kStoredProperty = "storedProperty:parameter:";

enum Message : uint32_t {
    SCI_GETLENGTH = 2006,
    SCI_GETSTYLEAT = 2010,
    SCI_STARTSTYLING = 2032,
    SCI_SETSTYLING = 2033,
    SCI_SETCODEPAGE = 2037,
    SCI_GETCODEPAGE = 2137,
    SCI_SETTEXT = 2181,
    SCI_GETTEXT = 2182,
    SCI_GETTEXTLENGTH = 2183,
    SCI_SETTARGETSTART = 2190,
    SCI_GETTARGETSTART = 2191,
    SCI_SETTARGETEND = 2192,
    SCI_GETTARGETEND = 2193,
    SCI_POSITIONAFTER = 2418,
    SCI_TARGETASUTF8 = 2447,
    SCI_ANNOTATIONCLEARALL = 2547,
    SCI_SETTARGETRANGE = 2686,
    SCI_GETTARGETTEXT = 2687,
    SCI_SETLEXER = 4001,
    SCI_GETLEXER = 4002,
    SCI_COLOURISE = 4003,
};

// Lexers: the container styles the text itself; the null lexer makes every byte style 0.
constexpr intptr_t SCLEX_CONTAINER = 0;
constexpr intptr_t SCLEX_NULL = 1;
constexpr intptr_t SC_CP_UTF8 = 65001;

} // namespace scintilla
