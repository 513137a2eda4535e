#pragma once

#include <string>

namespace devices {

// The text of a C string from a system library, empty when the library gave none.
inline std::string textOf(const char* text) { return text ? text : ""; }

}
