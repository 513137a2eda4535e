/*
 * Writes text as a double-quoted literal that stays on one line, escaping quotes, backslashes and
 * control characters.
 */
#include "sim/CallFormat.h"

#include <cstdio>

namespace sim {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast keeps UTF-8 bytes above 0x7f from counting as negative where char is
            // signed; byte 0x1b becomes \x1b.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace sim
