/*
 * Gives callers the property interface over a single SettingsItems, which keeps a reference to the
 * database given at construction; that database must outlive the object. Sections and keys are
 * passed on unchanged.
 */
#pragma once

#include "SettingsItems.h"
#include "qorlib/IVelaAppPropData.h"

namespace Qor {

// The application property data over the settings database.
class AppPropData final : public IVelaAppPropData {
public:
    explicit AppPropData(SettingsDatabase& database);

    int ReadInt(const QorString& key, int32_t& value, const QorString& section, int reserved) override;
    int ReadBool(const QorString& key, int32_t& value, const QorString& section, int reserved) override;
    int WriteInt(const QorString& key, const int32_t& value, const QorString& section, int reserved) override;
    int WriteBool(const QorString& key, const int32_t& value, const QorString& section, int reserved) override;
    int ReadString(const QorString& key, QorString& value, const QorString& section, int reserved) override;
    int WriteString(const QorString& key, const QorString& value, const QorString& section, int reserved) override;
    int ItemExists(const QorString& key, const QorString& section, int reserved) override;
    // Gives 1 also when there was no such item, as the delete still ran to its end; an empty key
    // gives 0.
    int RemoveItem(const QorString& key, const QorString& section, int reserved) override;

private:
    SettingsItems m_items;
};

} // namespace Qor
