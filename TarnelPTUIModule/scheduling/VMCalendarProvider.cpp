/*
 * Chooses and builds the provider for a calendar type, letting a replaceable maker held in one
 * shared slot go before the built-in choice.
 */
#include "scheduling/VMCalendarProvider.h"

#include "base/Singleton.h"
#include "scheduling/VMVelaGoogleCalendar.h"
#include "scheduling/VMVelaOutlookCalendar.h"

namespace {
VMCalendarProvider::Factory& providerFactory()
{
    static base::Singleton<VMCalendarProvider::Factory> factory(
        [] { return std::make_shared<VMCalendarProvider::Factory>(); });
    return *factory.get();
}
} // namespace

void VMCalendarProvider::setFactory(Factory factory) { providerFactory() = std::move(factory); }

std::unique_ptr<VMCalendarProvider> VMCalendarProvider::make(int32_t type, IVelaCalendarSinkInterface* sink)
{
    // Tested before the maker is consulted, so a replacement is never asked for another type.
    if (type != 1 && type != 2)
        return nullptr;
    // An empty function counts as false, so the built-in classes below are used until a maker is
    // set.
    if (const Factory& factory = providerFactory())
        return factory(type, sink);
    if (type == 1)
        return std::make_unique<VMVelaGoogleCalendar>(sink);
    return std::make_unique<VMVelaOutlookCalendar>(sink);
}
