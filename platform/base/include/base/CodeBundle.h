#pragma once

#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"

namespace base {

// A bundle of code: a folder ("dvx.bundle", "Transcode.app") whose executable
// lies at Contents/Linux/<kBundleExecutableKey of its information, or else the
// folder's name without its extension>, loaded
// into the process at run time and searched for functions by name, with its
// information (identifier ...) in Contents/Info.json and its string tables in
// Contents/Resources.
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
    // The executable's file name, when the information names one; a name with
    // a folder in it is ignored.
    static constexpr const char* kBundleExecutableKey = "CFBundleExecutable";
    static std::filesystem::path executablePath(const std::filesystem::path& bundle);

    // The bundle's information: Contents/Info.json, one JSON object of the
    // bundle's properties. Nullopt when the bundle has none, and, with the
    // reason logged, when the file is larger than kMaxInfoFileSize or not a
    // JSON object.
    static constexpr std::uintmax_t kMaxInfoFileSize = 64 * 1024;
    static std::optional<Dictionary> infoDictionary(const std::filesystem::path& bundle);
    // The bundle's identifier, a reverse-domain name ("org.example.Viewer"):
    // the text of kBundleIdentifierKey in its information. Empty when it has none.
    static constexpr const char* kBundleIdentifierKey = "CFBundleIdentifier";
    static std::string bundleIdentifier(const std::filesystem::path& bundle);
    // The folder of the plug-ins the bundle carries: Contents/PlugIns; empty
    // for an empty bundle path.
    static std::filesystem::path builtInPlugInsPath(const std::filesystem::path& bundle);
    // The folder of the frameworks and helper applications the bundle
    // carries: Contents/Frameworks; empty for an empty bundle path.
    static std::filesystem::path privateFrameworksPath(const std::filesystem::path& bundle);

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
