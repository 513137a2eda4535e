#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts that the meeting error prompts and the meeting error window both
// show for a failed join or start: the string-table key (the English text)
// for an error code and network error number, or nullopt for a code that
// each of them words in its own way.
std::optional<std::string> meeting_error_text_key(int code, int errNo);

// The number a shared text's "%d" stands for: the participant limit for code
// 9, the network error number for code 1, else the code.
int meeting_error_text_number(int code, int maxCount, int errNo);

// `text` with every "%d" replaced by `number`.
std::string fill_number_placeholder(std::string_view text, int number);
