/*
 * Turns typed reads and writes into rows of one store, adding the store name to the section and
 * key. An empty key is refused before the database is touched. Integers and texts can be read as
 * each other where the content allows it, through toInt32 one way and std::to_string the other.
 */
#include "SettingsItems.h"

#include <charconv>
#include <limits>

namespace Qor {

namespace {
bool toInt32(const SettingsDatabase::Value& value, int32_t& out)
{
    int64_t number = 0;
    if (const auto* stored = std::get_if<int64_t>(&value)) {
        number = *stored;
    } else {
        const auto& text = std::get<std::string>(value);
        // from_chars skips no spaces and takes no plus sign, and the end check turns away
        // leftovers: "42" gives 42, while " 42", "+42" and "42px" fail.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return false;
    }
    // A text such as "3000000000" fits 64 bits but is above 2147483647, so it is refused rather
    // than cut down.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(number);
    return true;
}
} // namespace

SettingsItems::SettingsItems(SettingsDatabase& database, std::string store)
    : m_database(database)
    , m_store(std::move(store))
{
}

bool SettingsItems::readString(const CStringT<char>& key, const CStringT<char>& section, CStringT<char>& value) const
{
    if (key.IsEmpty())
        return false;
    const auto stored = m_database.read(m_store, section.view(), key.view());
    if (!stored)
        return false;
    if (const auto* number = std::get_if<int64_t>(&*stored))
        value = std::to_string(*number).c_str();
    else
        value = CStringT<char>(std::string_view(std::get<std::string>(*stored)));
    return true;
}

bool SettingsItems::readInt(const CStringT<char>& key, const CStringT<char>& section, int32_t& value) const
{
    if (key.IsEmpty())
        return false;
    const auto stored = m_database.read(m_store, section.view(), key.view());
    return stored && toInt32(*stored, value);
}

bool SettingsItems::writeString(const CStringT<char>& key, const CStringT<char>& section, const CStringT<char>& value)
{
    return !key.IsEmpty() && m_database.write(m_store, section.view(), key.view(), value.str());
}

bool SettingsItems::writeInt(const CStringT<char>& key, const CStringT<char>& section, int32_t value)
{
    // Widening to int64_t picks the integer side of the variant, so the row holds a number, not a
    // text.
    return !key.IsEmpty() && m_database.write(m_store, section.view(), key.view(), int64_t { value });
}

bool SettingsItems::exists(const CStringT<char>& key, const CStringT<char>& section) const
{
    // Also false when the database cannot be opened; an item holding an empty text does exist.
    return !key.IsEmpty() && m_database.read(m_store, section.view(), key.view()).has_value();
}

bool SettingsItems::remove(const CStringT<char>& key, const CStringT<char>& section)
{
    return !key.IsEmpty() && m_database.remove(m_store, section.view(), key.view());
}

} // namespace Qor
