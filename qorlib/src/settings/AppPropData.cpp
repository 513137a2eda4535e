/*
 * Passes each property call to one SettingsItems over the store named "property" and returns its
 * bool as 1 or 0. The last int argument of the calls is left unnamed and has no effect on the
 * result. Integers and booleans share one path, so either read finds what either write saved.
 */
#include "AppPropData.h"

namespace Qor {

AppPropData::AppPropData(SettingsDatabase& database)
    : m_items(database, "property")
{
}

int AppPropData::ReadInt(const QorString& key, int32_t& value, const QorString& section, int)
{
    return m_items.readInt(key, section, value);
}

int AppPropData::ReadBool(const QorString& key, int32_t& value, const QorString& section, int)
{
    // Nothing is reduced to 0 or 1: a stored 7 comes back as 7.
    return m_items.readInt(key, section, value);
}

int AppPropData::WriteInt(const QorString& key, const int32_t& value, const QorString& section, int)
{
    return m_items.writeInt(key, section, value);
}

int AppPropData::WriteBool(const QorString& key, const int32_t& value, const QorString& section, int)
{
    return m_items.writeInt(key, section, value);
}

int AppPropData::ReadString(const QorString& key, QorString& value, const QorString& section, int)
{
    return m_items.readString(key, section, value);
}

int AppPropData::WriteString(const QorString& key, const QorString& value, const QorString& section, int)
{
    return m_items.writeString(key, section, value);
}

int AppPropData::ItemExists(const QorString& key, const QorString& section, int) { return m_items.exists(key, section) ? 1 : 0; }

int AppPropData::RemoveItem(const QorString& key, const QorString& section, int) { return m_items.remove(key, section); }

} // namespace Qor
