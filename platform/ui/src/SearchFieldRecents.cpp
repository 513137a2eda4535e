// The recent searches of a search field and their place in the user defaults.
#include <algorithm>

#include "base/Log.h"
#include "base/UserDefaults.h"
#include "ui/SearchField.h"

namespace ui {

namespace {

constexpr const char* kRecentsKeyPrefix = "RecentSearches ";

} // namespace

// The name "mail" gives the key "RecentSearches mail".
std::string SearchField::defaultsKey() const { return kRecentsKeyPrefix + m_autosaveName; }

// The other methods that change the list come through here, so the rules hold in one place: no
// empty entries, no duplicates, no more than the maximum, and the result is stored. The first of
// two equal entries stays: "a", "", "b", "a" becomes "a", "b".
void SearchField::setRecentSearches(std::vector<std::string> searches)
{
    std::vector<std::string> kept;
    for (auto& search : searches)
        if (!search.empty() && std::find(kept.begin(), kept.end(), search) == kept.end())
            kept.push_back(std::move(search));
    if (static_cast<long>(kept.size()) > m_maximumRecents)
        kept.resize(static_cast<size_t>(m_maximumRecents));
    m_recents = std::move(kept);
    storeRecents();
}

void SearchField::addRecentSearch(const std::string& search)
{
    if (search.empty())
        return;
    std::vector<std::string> searches { search };
    // The new search goes in front, and setRecentSearches then drops its older copy: adding "b" to
    // "a", "b", "c" gives "b", "a", "c".
    searches.insert(searches.end(), m_recents.begin(), m_recents.end());
    setRecentSearches(std::move(searches));
}

void SearchField::setMaximumRecents(long maximum)
{
    m_maximumRecents = std::clamp(maximum, 0L, kMaximumRecentsLimit);
    // Passes a copy of the list through the same rules, so a lower maximum trims the stored list
    // too.
    setRecentSearches(m_recents);
}

// Entries of the stored list that are not strings are skipped: a damaged
// defaults file costs those entries, never the field.
void SearchField::setRecentsAutosaveName(std::string name)
{
    m_autosaveName = std::move(name);
    auto* defaults = base::UserDefaults::standardUserDefaults();
    if (m_autosaveName.empty() || !defaults)
        return;
    base::Value stored = defaults->objectForKey(defaultsKey());
    // With nothing stored under the new name, the current searches are written there; a stored
    // list replaces them instead.
    if (stored.isNull())
        return storeRecents();
    // Points into stored, which must outlive it.
    const base::Array* list = stored.array();
    if (!list) {
        base::Log::error("ui", "Search field: the recent searches stored under \"" + m_autosaveName + "\" are not a list");
        return storeRecents();
    }
    std::vector<std::string> searches;
    for (const auto& entry : *list)
        if (entry.isString())
            searches.push_back(entry.stringValue());
    setRecentSearches(std::move(searches));
}

void SearchField::storeRecents() const
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // Without a name the searches live in memory only.
    if (m_autosaveName.empty() || !defaults)
        return;
    base::Array list;
    for (const auto& search : m_recents)
        list.push_back(base::Value(search));
    defaults->setObject(base::Value(std::move(list)), defaultsKey());
}

} // namespace ui
