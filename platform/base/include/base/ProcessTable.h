#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace base {

// One running process as the system's process table lists it.
struct ProcessEntry {
    int32_t processId { 0 };
    // The short command name (at most 15 characters on this system).
    std::string commandName;
    uint32_t effectiveUserId { 0 };
    // The login name of the effective user; nullopt when the user database
    // has no entry for the id.
    std::optional<std::string> userName;
};

// The processes running on this machine, read from the proc file system. A
// test points the table at a folder laid out like /proc and gives it its own
// user database, so that any set of processes can be played.
class ProcessTable {
public:
    using UserNameLookup = std::function<std::optional<std::string>(uint32_t userId)>;

    static ProcessTable* shared();

    // Every process that could be read, in the order of the folder; a process
    // that ends while it is read is left out. Empty when the folder cannot be
    // read.
    std::vector<ProcessEntry> processes() const;
    // The first process with that command name; nullopt when none runs.
    std::optional<int32_t> processIdOfCommand(const std::string& commandName) const;

    const std::filesystem::path& root() const { return m_root; }
    void setRoot(std::filesystem::path root) { m_root = std::move(root); }
    // Null goes back to the system's user database.
    void setUserNameLookup(UserNameLookup lookup) { m_lookup = std::move(lookup); }

    // Reads one process's folder (<root>/<pid>): its "comm" file and the
    // effective id of the "Uid:" line of its "status" file.
    std::optional<ProcessEntry> readProcess(int32_t processId) const;

private:
    std::filesystem::path m_root { "/proc" };
    UserNameLookup m_lookup;
};

} // namespace base
