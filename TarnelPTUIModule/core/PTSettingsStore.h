#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The module's items of the settings store: section "PT" of the application
// context and of the application property data. Booleans are stored as 1 and
// 0 and read as YES only when exactly 1. Reads answer nullopt when the store
// is missing or the item cannot be read; writes do nothing then, nor for an
// empty key.
class PTSettingsStore {
public:
    static constexpr const char* kSection = "PT";

    static bool hasBothStores();

    // Application context.
    static std::optional<std::string> readString(std::string_view key);
    // The text when it reads and is not empty.
    static std::optional<std::string> readNonEmptyString(std::string_view key);
    static std::optional<int32_t> readInt(std::string_view key);
    static bool readBool(std::string_view key);
    static bool exists(std::string_view key);
    static void writeInt(std::string_view key, int32_t value);
    static void writeBool(std::string_view key, bool value);
    static std::optional<std::string> readRawItem(std::string_view key);

    // Application property data.
    static std::optional<int32_t> readPropertyInt(std::string_view key);
    // The number a boolean item holds.
    static std::optional<int32_t> readPropertyBoolValue(std::string_view key);
    static std::optional<std::string> readPropertyString(std::string_view key);
    static void writePropertyInt(std::string_view key, int32_t value);
    static void writePropertyBool(std::string_view key, bool value);
};
