#pragma once

#include <filesystem>
#include <string>

namespace sim {

// A folder of its own under the system's temporary folder, made on
// construction ("<prefix>XXXXXX", mode 0700) and removed with everything in
// it when the object goes. Throws std::filesystem::filesystem_error when the
// folder cannot be made.
class SimTemporaryFolder {
public:
    explicit SimTemporaryFolder(const std::string& prefix);
    ~SimTemporaryFolder();
    SimTemporaryFolder(const SimTemporaryFolder&) = delete;
    SimTemporaryFolder& operator=(const SimTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace sim
