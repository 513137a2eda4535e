/*
 * Answers string, integer and boolean settings calls by passing them to two stores of one database
 * and turning the bool results into 1 or 0. Sectioned items go through m_items and raw ones
 * through m_rawItems, so the same key can exist in both.
 */
#include "AppContext.h"

namespace Qor {

namespace {
const CStringT<char> kNoSection;
}

// The store names are part of each saved row's key, so renaming one hides the items already saved
// under it.
AppContext::AppContext(SettingsDatabase& database)
    : m_items(database, "context")
    , m_rawItems(database, "context.raw")
{
}

int AppContext::ReadString(const QorString& key, QorString& value, const QorString& section)
{
    return m_items.readString(key, section, value);
}

int AppContext::WriteString(const QorString& key, const QorString& value, const QorString& section)
{
    // Section and value trade places here; both are strings, so a swapped call would still
    // compile.
    return m_items.writeString(key, section, value);
}

int AppContext::ReadInt(const QorString& key, int32_t& value, const QorString& section)
{
    return m_items.readInt(key, section, value);
}

int AppContext::ReadBool(const QorString& key, int32_t& value, const QorString& section)
{
    // The stored integer comes back as it is: after WriteBool with 5 this gives 5, not 1.
    return m_items.readInt(key, section, value);
}

int AppContext::WriteInt(const QorString& key, const int32_t& value, const QorString& section)
{
    return m_items.writeInt(key, section, value);
}

int AppContext::WriteBool(const QorString& key, const int32_t& value, const QorString& section)
{
    return m_items.writeInt(key, section, value);
}

int AppContext::ReadRawItem(const QorString& key, QorString& value) { return m_rawItems.readString(key, kNoSection, value); }

int AppContext::ItemExists(const QorString& key, const QorString& section) { return m_items.exists(key, section) ? 1 : 0; }

int AppContext::WriteRawItem(const QorString& key, const QorString& value)
{
    return m_rawItems.writeString(key, kNoSection, value);
}

int AppContext::RemoveItem(const QorString& key, const QorString& section) { return m_items.remove(key, section); }

} // namespace Qor
