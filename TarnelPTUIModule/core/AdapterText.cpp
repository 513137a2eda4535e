/*
 * Converts text both ways between platform and library strings. Empty and nil merge on the way: an
 * empty string goes out empty and comes back as nil.
 */
#include "core/AdapterText.h"

#include "qorlib/QorStringConvert.h"

Qor::CStringT<char> qorTextFromString(std::string_view text) { return Qor::CStringT<char>(text); }

Qor::CStringT<char> cstring_from_nsstring(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    return Qor::CStringT<char>(std::string_view(qor_nstr_to_utf8(*text)));
}

std::optional<std::string> stringOrNilFromQorText(const Qor::CStringT<char>& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    return text.str();
}
