#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "PTSettingsKeys.h"
#include "qorlib/QorSettings.h"

// Section "PT" of the settings store, as both modules and the business layer
// keep it: the application context and the application property data.
// Booleans are stored as 1 and 0 and read as YES only when exactly 1. Reads
// answer nullopt when the store is missing or the item cannot be read; writes
// do nothing then, nor for an empty key. Compiled into each module, so that
// both read every item by the same rules.
class PTSettingsStore {
public:
    static constexpr const char* kSection = "PT";
    using QorString = Qor::CStringT<char>;

    static bool hasBothStores() { return Qor::GetAppContext() && Qor::GetVelaAppPropData(); }

    // ---- Application context ----

    static std::optional<std::string> readString(std::string_view key)
    {
        auto* context = Qor::GetAppContext();
        QorString value;
        if (!context || key.empty() || !context->ReadString(QorString(key), value, section()))
            return std::nullopt;
        return value.str();
    }
    // The text when it reads and is not empty.
    static std::optional<std::string> readNonEmptyString(std::string_view key)
    {
        auto value = readString(key);
        return value && !value->empty() ? value : std::nullopt;
    }
    static std::optional<int32_t> readInt(std::string_view key)
    {
        auto* context = Qor::GetAppContext();
        int32_t value = 0;
        if (!context || key.empty() || !context->ReadInt(QorString(key), value, section()))
            return std::nullopt;
        return value;
    }
    static bool readBool(std::string_view key)
    {
        auto* context = Qor::GetAppContext();
        int32_t value = 0;
        return context && !key.empty() && context->ReadBool(QorString(key), value, section()) && value == 1;
    }
    // The stored value once the setting is set; the default both modules
    // share while it is not.
    static bool readBool(const PTBoolSetting& setting)
    {
        return exists(setting.key) ? readBool(setting.key) : setting.whenUnset;
    }
    static bool exists(std::string_view key)
    {
        auto* context = Qor::GetAppContext();
        return context && !key.empty() && context->ItemExists(QorString(key), section()) == 1;
    }
    static void writeString(std::string_view key, std::string_view value)
    {
        if (auto* context = Qor::GetAppContext(); context && !key.empty())
            context->WriteString(QorString(key), QorString(value), section());
    }
    static void writeInt(std::string_view key, int32_t value)
    {
        if (auto* context = Qor::GetAppContext(); context && !key.empty())
            context->WriteInt(QorString(key), value, section());
    }
    static void writeBool(std::string_view key, bool value)
    {
        if (auto* context = Qor::GetAppContext(); context && !key.empty())
            context->WriteBool(QorString(key), flag(value), section());
    }
    static std::optional<std::string> readRawItem(std::string_view key)
    {
        auto* context = Qor::GetAppContext();
        QorString value;
        if (!context || key.empty() || !context->ReadRawItem(QorString(key), value))
            return std::nullopt;
        return value.str();
    }

    // ---- Application property data ----

    static std::optional<int32_t> readPropertyInt(std::string_view key)
    {
        auto* store = Qor::GetVelaAppPropData();
        int32_t value = 0;
        if (!store || key.empty() || !store->ReadInt(QorString(key), value, section(), 0))
            return std::nullopt;
        return value;
    }
    // The number a boolean item holds.
    static std::optional<int32_t> readPropertyBoolValue(std::string_view key)
    {
        auto* store = Qor::GetVelaAppPropData();
        int32_t value = 0;
        if (!store || key.empty() || !store->ReadBool(QorString(key), value, section(), 0))
            return std::nullopt;
        return value;
    }
    static std::optional<std::string> readPropertyString(std::string_view key)
    {
        auto* store = Qor::GetVelaAppPropData();
        QorString value;
        if (!store || key.empty() || !store->ReadString(QorString(key), value, section(), 0))
            return std::nullopt;
        return value.str();
    }
    static void writePropertyInt(std::string_view key, int32_t value)
    {
        if (auto* store = Qor::GetVelaAppPropData(); store && !key.empty())
            store->WriteInt(QorString(key), value, section(), 0);
    }
    static void writePropertyBool(std::string_view key, bool value)
    {
        if (auto* store = Qor::GetVelaAppPropData(); store && !key.empty())
            store->WriteBool(QorString(key), flag(value), section(), 0);
    }

private:
    static const QorString& section()
    {
        static const QorString pt(kSection);
        return pt;
    }
    static int32_t flag(bool value) { return value ? 1 : 0; }
};
