/*
 * Separates a chat search value into typed text and tokens, and works out what a paste leaves of
 * it, building a new array each time.
 */
#include "chatwindows/search/TokenSearchEntries.h"

namespace token_search {

base::Array textEntries(const base::Value& value)
{
    base::Array texts;
    if (const base::Array* entries = value.array())
        for (const base::Value& entry : *entries)
            if (entry.isString())
                texts.push_back(entry);
    return texts;
}

base::Array valueAfterPaste(const base::Value& value, const std::string& pasted)
{
    // A value that is no array counts as empty and gives [pasted], as do three or more entries.
    const base::Array* entries = value.array();
    const size_t count = entries ? entries->size() : 0;
    if (count == 2)
        return base::Array { entries->front(), base::Value(pasted) };
    if (count == 1 && entries->front().dictionary())
        return base::Array { entries->front(), base::Value(pasted) };
    return base::Array { base::Value(pasted) };
}

} // namespace token_search
