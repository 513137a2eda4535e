/*
 * Hands out 32-bit random numbers from one shared engine; drawing and seeding take the same mutex,
 * so threads cannot touch the engine's state at the same time.
 */
#include "base/RandomSource.h"

#include "base/Singleton.h"

namespace base {

namespace {

Singleton<RandomSource>& randomSourceSlot()
{
    static Singleton<RandomSource> instance([] { return std::make_shared<RandomSource>(); });
    return instance;
}

} // namespace

RandomSource& RandomSource::shared() { return *randomSourceSlot().get(); }

uint32_t RandomSource::next()
{
    std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_engine());
}

void RandomSource::seed(uint32_t seed)
{
    std::lock_guard lock(m_mutex);
    m_engine.seed(seed);
}

} // namespace base
