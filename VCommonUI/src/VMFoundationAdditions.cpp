/*
 * Small helpers for missing values: an absent string becomes empty, an empty part counts as not
 * contained, and a null object is not added.
 */
#include "VCommonUI/VMFoundationAdditions.h"

std::string NSNonnullString(const std::optional<std::string>& text) { return text.value_or(std::string()); }

bool vm_containsString(std::string_view text, std::string_view part)
{
    return !part.empty() && text.find(part) != std::string_view::npos;
}

void addObjectIfNonull(base::Array& array, const base::Value& object)
{
    if (!object.isNull())
        array.push_back(object);
}
