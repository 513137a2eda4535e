#pragma once

#include <memory>
#include <vector>

#include "business/IVelaFileInterface.h"
#include "business/IVelaShareAction.h"

namespace sim {

// Where a simulated file stands on this computer: plain flags a test sets.
class SimFileLocalState final : public IVelaFileLocalState {
public:
    bool downloading { false };
    bool downloaded { false };
    bool previewDownloaded { false };

    bool IsDownloading() override { return downloading; }
    bool IsDownloaded() override { return downloaded; }
    bool IsPreviewDownloaded() override { return previewDownloaded; }
};

// One share of a simulated file into a chat.
class SimShareAction final : public IVelaShareAction {
public:
    SimShareAction(int64_t timeMs, QorString sharedTo, QorString webFileId)
        : m_time(timeMs), m_sharedTo(std::move(sharedTo)), m_webFileId(std::move(webFileId)) { }

    int64_t GetShareTime() override { return m_time; }
    QorString GetSharedToID() override { return m_sharedTo; }
    QorString GetWebFileID() override { return m_webFileId; }

private:
    int64_t m_time;
    QorString m_sharedTo;
    QorString m_webFileId;
};

// The shares of a simulated file, in the order added; addUnreadable() puts a
// null entry in the list as a messenger does for an action it could not read.
class SimShareActionList final : public IVelaShareActionList {
public:
    using QorString = Qor::CStringT<char>;

    SimShareAction& add(int64_t timeMs, const QorString& sharedTo, const QorString& webFileId);
    void addUnreadable() { m_entries.push_back(nullptr); }

    bool HasEntries() override { return !m_entries.empty(); }
    std::vector<IVelaShareAction*> GetEntries() override;

private:
    std::vector<std::unique_ptr<SimShareAction>> m_entries;
};

} // namespace sim
