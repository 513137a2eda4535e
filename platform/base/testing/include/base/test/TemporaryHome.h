#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace base::test {

// A fresh temporary folder that the per-user folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_RUNTIME_DIR) point into while it lives; removed with
// everything in it at destruction. For benchmarks and tools that bring a
// module up outside the test fixtures.
class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vela-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
        for (auto [name, sub] : { std::pair { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" }, { "XDG_RUNTIME_DIR", "runtime" } }) {
            std::filesystem::create_directories(m_path / sub);
            setenv(name, (m_path / sub).c_str(), 1);
        }
    }
    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace base::test
