/*
 * Lists processes from the numbered folders under m_root, taking the command name from each "comm"
 * file and the effective user from "status". Nothing is kept between calls: every query reads the
 * folders again, and a lookup by command name goes through the full list.
 */
#include "base/ProcessTable.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "base/Singleton.h"
#include "base/UserAccount.h"

namespace base {

namespace {

Singleton<ProcessTable> g_processTable([] { return std::make_shared<ProcessTable>(); });

// A folder name that is a whole positive number.
std::optional<int32_t> processIdOfName(const std::string& name)
{
    int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // Refuses "self", "12a", "0", negative numbers and values too large for int32_t.
    if (error != std::errc() || end != name.data() + name.size() || id <= 0)
        return std::nullopt;
    return id;
}

std::optional<std::string> firstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    return line;
}

// "Uid:\treal\teffective\tsaved\tfilesystem": the second number.
std::optional<uint32_t> effectiveUserId(const std::filesystem::path& statusFile)
{
    std::ifstream in(statusFile);
    std::string line;
    while (in && std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("Uid:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(4));
        uint64_t real = 0;
        uint64_t effective = 0;
        // Read as 64 bits so that a number beyond 32 bits is caught by the comparison instead of
        // being cut short by the cast.
        if (!(fields >> real >> effective) || effective > UINT32_MAX)
            return std::nullopt;
        return static_cast<uint32_t>(effective);
    }
    return std::nullopt;
}

} // namespace

ProcessTable* ProcessTable::shared() { return g_processTable.get(); }

std::optional<ProcessEntry> ProcessTable::readProcess(int32_t processId) const
{
    const std::filesystem::path folder = m_root / std::to_string(processId);
    std::optional<std::string> name = firstLine(folder / "comm");
    std::optional<uint32_t> userId = effectiveUserId(folder / "status");
    // A process may end between the listing of its folder and the reading of its files, so a
    // missing file drops the entry and is no error.
    if (!name || !userId)
        return std::nullopt;
    ProcessEntry entry { processId, *name, *userId, std::nullopt };
    // A lookup set in m_lookup takes the place of the system's accounts.
    entry.userName = m_lookup ? m_lookup(*userId) : UserAccount::userNameForId(*userId);
    return entry;
}

std::vector<ProcessEntry> ProcessTable::processes() const
{
    std::vector<ProcessEntry> entries;
    std::error_code error;
    // With the error code, a root that cannot be opened gives an empty list instead of an
    // exception.
    std::filesystem::directory_iterator folder(m_root, error);
    if (error)
        return entries;
    for (const auto& item : folder) {
        const std::optional<int32_t> id = processIdOfName(item.path().filename().string());
        if (!id)
            continue;
        if (std::optional<ProcessEntry> entry = readProcess(*id))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<int32_t> ProcessTable::processIdOfCommand(const std::string& commandName) const
{
    // When several processes share the name, the first in directory order wins, and that order is
    // unspecified.
    for (const ProcessEntry& entry : processes())
        if (entry.commandName == commandName)
            return entry.processId;
    return std::nullopt;
}

} // namespace base
