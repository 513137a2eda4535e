#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace base {

// Converts between Values and JSON text, keeping the order of dictionary keys.
//
// Plain style is ordinary JSON, as the platform's JSON serializer reads and
// writes it: null reads as the null object. Bytes, object references, raw
// pointers and NaN or infinite numbers have no plain form and fail to encode.
//
// Tagged style is for files that the program reads back itself and keeps what
// plain JSON would lose:
//   - integers are written without a fraction and doubles always with one
//     (1.0), so each reads back as the kind of number it was;
//   - nil is null, the null object is {"$null": true};
//   - bytes are {"$bytes": "<Base64>"};
//   - NaN and infinities are {"$double": "nan" | "inf" | "-inf"};
//   - a dictionary whose only key starts with '$' is wrapped as
//     {"$dict": {...}}, so that it is never read as a tag.
// Object references and raw pointers have no tagged form either.
//
// Both styles read integers back as 64-bit numbers (unsigned only beyond the
// signed range), as the platform's property lists do, and write doubles so that
// they read back exactly.
//
// Text: decoding refuses JSON text that is not valid UTF-8 or that escapes a
// lone surrogate (\uDC00 alone, \uD800 not followed by a low surrogate), so
// every string it yields is valid UTF-8 and encodes back to the same value.
// Values made in the program may hold any bytes: encoding writes U+FFFD in
// place of each invalid byte, and fails for a dictionary whose keys would then
// be the same text.
class ValueJson {
public:
    enum class Style { Plain, Tagged };

    // Values nested deeper than this fail to encode and to decode (the JSON
    // text may nest twice as deep, as tags add levels), so that hostile input
    // cannot exhaust the stack and whatever decodes can be encoded again.
    static constexpr int kMaxDepth = 256;

    // The JSON text of `value`; nullopt, with the reason in *error, when the
    // value holds something the style cannot carry. `pretty` indents by two
    // spaces, one member per line.
    static std::optional<std::string> encode(const Value& value, Style style, bool pretty = false,
                                             std::string* error = nullptr);

    // The value of the JSON text; nullopt, with the reason in *error, for text
    // that is not one JSON value (trailing text, duplicate keys and comments
    // included), not valid UTF-8, a lone surrogate escape, a number beyond the
    // range of a double, or a malformed tag. Never throws.
    static std::optional<Value> decode(std::string_view text, Style style, std::string* error = nullptr);

    // True when encode() would succeed.
    static bool canEncode(const Value& value, Style style);
};

} // namespace base
