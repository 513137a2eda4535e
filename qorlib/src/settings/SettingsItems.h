#pragma once

#include <cstdint>
#include <string>

#include "SettingsDatabase.h"
#include "qorlib/QorString.h"

namespace Qor {

// The typed reads and writes of one store of the settings database: what the
// application context and the property data have in common. Reads answer
// false and leave the output alone when the item is missing or of no use as
// the type asked for; an empty key is never read or written.
class SettingsItems {
public:
    SettingsItems(SettingsDatabase& database, std::string store);

    bool readString(const CStringT<char>& key, const CStringT<char>& section, CStringT<char>& value) const;
    bool readInt(const CStringT<char>& key, const CStringT<char>& section, int32_t& value) const;
    bool writeString(const CStringT<char>& key, const CStringT<char>& section, const CStringT<char>& value);
    bool writeInt(const CStringT<char>& key, const CStringT<char>& section, int32_t value);
    bool exists(const CStringT<char>& key, const CStringT<char>& section) const;
    bool remove(const CStringT<char>& key, const CStringT<char>& section);

private:
    SettingsDatabase& m_database;
    const std::string m_store;
};

} // namespace Qor
