/*
 * Keeps an owned list of buddy items and answers counts and lookups from it, while the filter
 * result is a preset answer. Items enter through addBuddyItem, and their position in the list is
 * the index that the interface uses.
 */
#include "sim/SimBuddyHelper.h"

namespace sim {

namespace {

// What the buddy helper answers from its own state.
const OwnAnswers& simBuddyHelperOwnAnswers()
{
    // Names the setter behind each method answered from fields. FilterBuddyWithInput is not in the
    // table, since it takes its result from m_answers.
    static const OwnAnswers table("buddy helper", {
        answeredByField<&ITTNPTBuddyHelper::GetBuddyItemCount>("addBuddyItem(...)"),
        answeredByField<&ITTNPTBuddyHelper::GetBuddyItemByIndex>("addBuddyItem(...)"),
        answeredByField<&ITTNPTBuddyHelper::GetIndexByBuddyItem>("addBuddyItem(...)"),
        answeredByField<&ITTNPTBuddyHelper::GetBuddyItemByJidAndRes>("addBuddyItem(...)"),
        answeredByField<&ITTNPTBuddyHelper::GetBuddyMyself>("setMyself(...)"),
    });
    return table;
}

} // namespace

SimBuddyHelper::SimBuddyHelper(CallLog& log)
    : m_recorder(log)
    , m_log(log)
    , m_answers(simBuddyHelperOwnAnswers())
{
}

SimBuddyHelper::~SimBuddyHelper() = default;

SimBuddyItem& SimBuddyHelper::addBuddyItem(const QorString& jid)
{
    m_items.push_back(std::make_unique<SimBuddyItem>(m_log, "buddy item " + jid.str()));
    // Storing the JID as the GetJid answer serves both callers of the item and the search in
    // GetBuddyItemByJidAndRes.
    m_items.back()->setAnswer(&ITTNBuddyItem::GetJid, jid);
    return *m_items.back();
}

int32_t SimBuddyHelper::GetBuddyItemCount()
{
    m_recorder.log<&ITTNPTBuddyHelper::GetBuddyItemCount>();
    return static_cast<int32_t>(m_items.size());
}

ITTNBuddyItem* SimBuddyHelper::GetBuddyItemByIndex(uint32_t index)
{
    m_recorder.log<&ITTNPTBuddyHelper::GetBuddyItemByIndex>(index);
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

uint32_t SimBuddyHelper::GetIndexByBuddyItem(ITTNBuddyItem* item)
{
    m_recorder.log<&ITTNPTBuddyHelper::GetIndexByBuddyItem>(item);
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Items are matched by address, so an equal JID on another object does not count.
        if (m_items[i].get() == item)
            return static_cast<uint32_t>(i);
    }
    // An unknown item gives 0, the same value as the first item in the list.
    return 0;
}

ITTNBuddyItem* SimBuddyHelper::GetBuddyItemByJidAndRes(const QorString& jid, const QorString& resource)
{
    m_recorder.log<&ITTNPTBuddyHelper::GetBuddyItemByJidAndRes>(jid, resource);
    for (const auto& item : m_items) {
        // The resource is recorded but takes no part in the match, so the first item with the JID
        // is returned whatever resource was asked for.
        if (item->answer(&ITTNBuddyItem::GetJid) == jid)
            return item.get();
    }
    return nullptr;
}

bool SimBuddyHelper::FilterBuddyWithInput(const QorString& input, const std::vector<ITTNBuddyItem*>& items)
{
    m_recorder.log<&ITTNPTBuddyHelper::FilterBuddyWithInput>(input, items);
    return m_answers.get(&ITTNPTBuddyHelper::FilterBuddyWithInput);
}

ITTNBuddyItem* SimBuddyHelper::GetBuddyMyself()
{
    m_recorder.log<&ITTNPTBuddyHelper::GetBuddyMyself>();
    // A separate pointer set through setMyself, so it need not be one of m_items.
    return m_myself;
}

} // namespace sim
