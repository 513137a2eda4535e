#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "host/LastSeen.h"

namespace host {

// The notifications a check looks among: those since the last step that was
// not a check. However many there are, it keeps each name's first one as the
// transcript describes it (what a check that finds it reports) and the last
// few names and their count (what a check that finds none lists). Used on the
// main thread, where notifications are posted.
class NotificationsSinceStep {
public:
    // `describe` gives the description, asked for the first of a name only.
    template <class Describe>
    void add(const std::string& name, Describe describe)
    {
        if (!m_first.contains(name))
            m_first.emplace(name, describe());
        m_names.add(name);
    }
    void clear();

    // How the first notification of the name was described.
    std::optional<std::string> find(const std::string& name) const;
    // The names seen, as a failed check lists them.
    std::string seen() const { return m_names.list(); }
    // The distinct names kept.
    size_t distinctCount() const { return m_first.size(); }

private:
    std::map<std::string, std::string, std::less<>> m_first;
    LastSeen<> m_names;
};

} // namespace host
