#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

// Small helpers over strings and arrays that both modules use where a value
// may be missing.

// The text, or the empty string for none.
std::string NSNonnullString(const std::optional<std::string>& text);

// Whether `part` occurs in the text; an empty part occurs nowhere.
bool vm_containsString(std::string_view text, std::string_view part);

// Appends the object unless it is null; the array stays as it was otherwise.
void addObjectIfNonull(base::Array& array, const base::Value& object);
template <class T>
void addObjectIfNonull(std::vector<std::shared_ptr<T>>& array, const std::shared_ptr<T>& object)
{
    if (object)
        array.push_back(object);
}
