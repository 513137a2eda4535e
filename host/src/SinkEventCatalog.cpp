/*
 * Merges the simulator's pre-meeting and in-meeting events into one list, each entry tagged with
 * its target. Lookups and descriptions scan that list and filter by target.
 */
#include "host/SinkEventCatalog.h"

namespace host {

namespace {

void addKinds(std::vector<SinkEventKind>& kinds, SinkTarget target, const std::vector<sim::SinkEvent>& events)
{
    for (const sim::SinkEvent& event : events)
        kinds.push_back({ target, event.name, event.operation, event.parameters, event.raise, event.check });
}

} // namespace

const std::vector<SinkEventKind>& SinkEventCatalog::kinds()
{
    // Built on the first call and constant afterwards, so the pointers that find returns stay
    // valid until the program ends.
    static const std::vector<SinkEventKind> all = [] {
        std::vector<SinkEventKind> list;
        addKinds(list, SinkTarget::PreMeeting, sim::SinkEvents::preMeeting());
        addKinds(list, SinkTarget::InMeeting, sim::SinkEvents::inMeeting());
        return list;
    }();
    return all;
}

const SinkEventKind* SinkEventCatalog::find(SinkTarget target, std::string_view name)
{
    for (const auto& kind : kinds())
        if (kind.target == target && kind.name == name)
            return &kind;
    return nullptr;
}

std::string SinkEventCatalog::describeKinds(SinkTarget target)
{
    std::string text;
    for (const auto& kind : kinds())
        if (kind.target == target)
            text += (text.empty() ? "" : ", ") + std::string(kind.name);
    return text;
}

} // namespace host
