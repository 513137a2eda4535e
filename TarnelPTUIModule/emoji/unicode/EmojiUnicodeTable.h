#pragma once

#include <span>

// The built-in lists of Unicode emoji of the picker's system page, generated
// by tools/gen_emoji_table.py: one entry string per emoji (":name:=emoji", a
// toned emoji its six variants joined by ";"), in display order.
namespace emoji_unicode_table {

// Categories 1 (People) to 8 (Flags); empty for any other number.
std::span<const char* const> builtInList(int category);

} // namespace emoji_unicode_table
