/*
 * Moves typed values between callers and the two settings stores that Qor supplies, the
 * application context and the application property data. The stores are looked up again on every
 * call and no value is cached, so a store that appears later is picked up by the next call. Each
 * item accessor tests the store pointer and the key before it makes the typed call, and the
 * left-to-right order of those tests keeps a null store from being dereferenced. The raw item
 * apart, items are addressed by key and section together.
 */
#include "core/PTSettingsStore.h"

#include "qorlib/QorSettings.h"

namespace {

using QorString = Qor::CStringT<char>;

// Built on the first call, once even if threads race, and then shared by reference, so the section
// name is not rebuilt for every access.
const QorString& section()
{
    static const QorString pt(PTSettingsStore::kSection);
    return pt;
}

QorString keyOf(std::string_view key) { return QorString(key); }

int32_t flag(bool value) { return value ? 1 : 0; }

} // namespace

// Says only that both stores exist, nothing about their items. It is no precondition for the other
// methods, which each test the one store they use.
bool PTSettingsStore::hasBothStores() { return Qor::GetAppContext() && Qor::GetVelaAppPropData(); }

std::optional<std::string> PTSettingsStore::readString(std::string_view key)
{
    auto* context = Qor::GetAppContext();
    QorString value;
    if (!context || key.empty() || !context->ReadString(keyOf(key), value, section()))
        return std::nullopt;
    return value.str();
}

std::optional<std::string> PTSettingsStore::readNonEmptyString(std::string_view key)
{
    // An item stored as empty text gives nullopt here but an empty string from readString, so use
    // readString where the difference matters.
    auto value = readString(key);
    return value && !value->empty() ? value : std::nullopt;
}

std::optional<int32_t> PTSettingsStore::readInt(std::string_view key)
{
    auto* context = Qor::GetAppContext();
    int32_t value = 0;
    if (!context || key.empty() || !context->ReadInt(keyOf(key), value, section()))
        return std::nullopt;
    return value;
}

// A missing store, a failed read and a stored 0 or 2 all give false. A caller that must tell "off"
// from "not set" needs exists as well.
bool PTSettingsStore::readBool(std::string_view key)
{
    auto* context = Qor::GetAppContext();
    int32_t value = 0;
    return context && !key.empty() && context->ReadBool(keyOf(key), value, section()) && value == 1;
}

bool PTSettingsStore::exists(std::string_view key)
{
    auto* context = Qor::GetAppContext();
    return context && !key.empty() && context->ItemExists(keyOf(key), section()) == 1;
}

void PTSettingsStore::writeInt(std::string_view key, int32_t value)
{
    if (auto* context = Qor::GetAppContext(); context && !key.empty())
        context->WriteInt(keyOf(key), value, section());
}

void PTSettingsStore::writeBool(std::string_view key, bool value)
{
    if (auto* context = Qor::GetAppContext(); context && !key.empty())
        context->WriteBool(keyOf(key), flag(value), section());
}

// No section is passed, so the item lies outside "PT" and readString with the same key does not
// address it.
std::optional<std::string> PTSettingsStore::readRawItem(std::string_view key)
{
    auto* context = Qor::GetAppContext();
    QorString value;
    if (!context || key.empty() || !context->ReadRawItem(keyOf(key), value))
        return std::nullopt;
    return value.str();
}

std::optional<int32_t> PTSettingsStore::readPropertyInt(std::string_view key)
{
    auto* store = Qor::GetVelaAppPropData();
    int32_t value = 0;
    if (!store || key.empty() || !store->ReadInt(keyOf(key), value, section(), 0))
        return std::nullopt;
    return value;
}

// Hands back the number unjudged: a stored 2 comes back as 2, where readBool would say false, and
// nullopt keeps an unreadable item apart from a stored 0.
std::optional<int32_t> PTSettingsStore::readPropertyBoolValue(std::string_view key)
{
    auto* store = Qor::GetVelaAppPropData();
    int32_t value = 0;
    if (!store || key.empty() || !store->ReadBool(keyOf(key), value, section(), 0))
        return std::nullopt;
    return value;
}

std::optional<std::string> PTSettingsStore::readPropertyString(std::string_view key)
{
    auto* store = Qor::GetVelaAppPropData();
    QorString value;
    if (!store || key.empty() || !store->ReadString(keyOf(key), value, section(), 0))
        return std::nullopt;
    return value.str();
}

void PTSettingsStore::writePropertyInt(std::string_view key, int32_t value)
{
    if (auto* store = Qor::GetVelaAppPropData(); store && !key.empty())
        store->WriteInt(keyOf(key), value, section(), 0);
}

void PTSettingsStore::writePropertyBool(std::string_view key, bool value)
{
    if (auto* store = Qor::GetVelaAppPropData(); store && !key.empty())
        store->WriteBool(keyOf(key), flag(value), section(), 0);
}
