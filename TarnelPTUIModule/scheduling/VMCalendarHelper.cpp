/*
 * Switches between calendar providers and passes their results on. SetCalendarType replaces the
 * provider and registers it as the calendar sink; a provider's read comes back through
 * OnListCalendarReady, which updates the store before telling the target.
 */
#include "scheduling/VMCalendarHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "core/VMCalendarListDataHelper.h"
#include "scheduling/VMCalendarProvider.h"

namespace {
void setSinkCalendar(IVelaCalendarSink* calendar)
{
    if (g_pPTUI)
        g_pPTUI->SetCalendarSink(calendar);
}
} // namespace

VMCalendarHelper::VMCalendarHelper(std::unique_ptr<VMCalendarListDataHelper> store, IVelaCalendarSinkInterface* target)
    : m_store(std::move(store))
    , m_target(target)
{
}

// The sink must not keep calling a provider that is gone.
VMCalendarHelper::~VMCalendarHelper() { dropProvider(); }

void VMCalendarHelper::dropProvider()
{
    if (!m_provider)
        return;
    // The sink is cleared only if it still points at this provider, and before the provider is
    // destroyed.
    if (g_pPTUI && g_pPTUI->GetCalendarSink() == m_provider.get())
        setSinkCalendar(nullptr);
    m_provider.reset();
}

bool VMCalendarHelper::RefreshMeetingList() { return m_provider && m_provider->RefreshMeetingList(); }

void VMCalendarHelper::SetCalendarType(int32_t type)
{
    if (m_provider) {
        dropProvider();
        if (m_store)
            m_store->m_events.clear();
    }
    // For a type without a provider this is null; the sink is then cleared, and refresh and busy
    // queries return false.
    m_provider = VMCalendarProvider::make(type, this);
    setSinkCalendar(m_provider.get());
}

bool VMCalendarHelper::IsCalendarBusy() { return m_provider && m_provider->IsCalendarBusy(); }

void VMCalendarHelper::OnListCalendarReady(uint32_t result, const GOOGCalendarEventList* events)
{
    // A failed read leaves the earlier list in place; a successful one without events empties it.
    if (result == 0 && m_store)
        m_store->m_events = events ? *events : GOOGCalendarEventList {};
    if (m_target)
        m_target->OnListCalendarReady(result, events);
}
