/*
 * Gives callers the context interface on top of two SettingsItems that share one SettingsDatabase.
 * The typed calls and the existence and removal calls work on the first, the raw calls on the
 * second. The database is held by reference and must outlive the object.
 */
#pragma once

#include "SettingsItems.h"
#include "qorlib/IQorAppContext.h"

namespace Qor {

// The application context over the settings database. Raw items are kept in
// a store of their own, outside every section.
class AppContext final : public IQorAppContext {
public:
    explicit AppContext(SettingsDatabase& database);

    int ReadString(const QorString& key, QorString& value, const QorString& section) override;
    int WriteString(const QorString& key, const QorString& value, const QorString& section) override;
    int ReadInt(const QorString& key, int32_t& value, const QorString& section) override;
    int ReadBool(const QorString& key, int32_t& value, const QorString& section) override;
    int WriteInt(const QorString& key, const int32_t& value, const QorString& section) override;
    int WriteBool(const QorString& key, const int32_t& value, const QorString& section) override;
    int ReadRawItem(const QorString& key, QorString& value) override;
    // Looks among the sectioned items only, so a key saved with WriteRawItem alone is not found
    // here.
    int ItemExists(const QorString& key, const QorString& section) override;
    int WriteRawItem(const QorString& key, const QorString& value) override;
    int RemoveItem(const QorString& key, const QorString& section) override;

private:
    SettingsItems m_items;
    SettingsItems m_rawItems;
};

} // namespace Qor
