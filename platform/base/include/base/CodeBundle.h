#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace base {

// A bundle of code: a folder ("dvx.bundle", "Transcode.app") whose executable
// lies at Contents/Linux/<the folder's name without its extension>, loaded
// into the process at run time and searched for functions by name.
class CodeBundle {
public:
    // The program's own bundle: the bundle folder around the running
    // executable when it lies in one, else the executable's folder. Empty when
    // the program cannot tell.
    static std::filesystem::path mainBundlePath();
    // Tests stand the program in another bundle (an empty path: in none)
    // until resetMainBundlePath().
    static void setMainBundlePath(std::filesystem::path path);
    static void resetMainBundlePath();
    static std::filesystem::path executablePath(const std::filesystem::path& bundle);

    // The text for `key` in the bundle's string table Contents/Resources/<table>.strings
    // (lines of the form "key" = "value";), else `value` when it is not empty,
    // else the key itself.
    static std::string localizedString(const std::filesystem::path& bundle, const std::string& key,
                                       const std::string& value, const std::string& table);

    // Loads the bundle's executable; null, with the reason logged, when the
    // folder or its executable is missing or cannot be loaded.
    static std::shared_ptr<CodeBundle> create(const std::filesystem::path& bundle);
    // Lets go of the executable; its code stays mapped.
    ~CodeBundle();
    CodeBundle(const CodeBundle&) = delete;
    CodeBundle& operator=(const CodeBundle&) = delete;

    // Null when the name is not found.
    void* functionPointerForName(const char* name) const;
    const std::filesystem::path& path() const { return m_path; }

private:
    CodeBundle(std::filesystem::path path, void* handle);

    std::filesystem::path m_path;
    void* m_handle;
};

} // namespace base
