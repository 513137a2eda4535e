#pragma once

#include <cstdint>
#include <string_view>

// The log facade the module's classes call with "[Class method]" lines and
// their details. It writes nothing.
class VPLogHelperNull {
public:
    static void infoLog(std::string_view) { }
    static void infoLogWithInt(std::string_view, int32_t) { }
    static void infoLogWithBOOL(std::string_view, bool) { }
    static void infoLogWithFloat(std::string_view, float) { }
    static void infoLogWithString(std::string_view, std::string_view) { }
    static void infoLogWithLongLong(std::string_view, int64_t) { }
    static void warningLog(std::string_view) { }
};
