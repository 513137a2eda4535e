#pragma once

#include <cstdint>
#include <string>

// What a phone participant keys in to be joined with their computer: the
// participant id between two '#'.
inline std::string participantIdCode(int64_t participantId)
{
    std::string code(1, '#');
    code += std::to_string(participantId);
    code += '#';
    return code;
}
