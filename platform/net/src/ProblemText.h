#pragma once

#include <string>

namespace net {

// Tells the caller what went wrong, when the caller asked (problem is optional).
inline void say(std::string* problem, std::string text)
{
    if (problem)
        *problem = std::move(text);
}

}
