#include "scheduling/VMCalendarProvider.h"

#include "base/Singleton.h"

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
    const Factory& factory = providerFactory();
    if (!factory || (type != 1 && type != 2))
        return nullptr;
    return factory(type, sink);
}
