/*
 * Finds the parts of a bundle folder, reads its information file and text tables, and loads its
 * executable as a shared library. The path functions work on the folder layout alone, with
 * Contents at its top. Loading first asks the information dictionary for the executable's name,
 * then opens that file and keeps the handle for symbol lookups. The one shared state is the
 * override of the main bundle's path, which has no lock of its own.
 */
#include "base/CodeBundle.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <dlfcn.h>

#include "base/Log.h"
#include "base/StringsTable.h"
#include "base/ValueJson.h"

namespace base {

namespace {

constexpr const char* kCategory = "bundle";
constexpr const char* kPlatformFolder = "Linux";

std::optional<std::filesystem::path>& mainBundleOverride()
{
    // A local static is made on first use, so the override can be set even while other globals are
    // still being initialised.
    static std::optional<std::filesystem::path> path;
    return path;
}

} // namespace

std::filesystem::path CodeBundle::mainBundlePath()
{
    if (mainBundleOverride())
        return *mainBundleOverride();
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path stands for no bundle; the folder lookups further down test for it.
    if (error)
        return {};
    // /opt/Foo/Contents/Linux/foo gives /opt/Foo, while a bare executable such as /opt/tools/foo
    // gives its own folder, /opt/tools.
    auto platform = executable.parent_path();
    auto contents = platform.parent_path();
    if (platform.filename() == kPlatformFolder && contents.filename() == "Contents")
        return contents.parent_path();
    return platform;
}

void CodeBundle::setMainBundlePath(std::filesystem::path path) { mainBundleOverride() = std::move(path); }

void CodeBundle::resetMainBundlePath() { mainBundleOverride().reset(); }

std::filesystem::path CodeBundle::executablePath(const std::filesystem::path& bundle)
{
    // A path ending in a slash has no file name, and stem() below would be empty. Dropping the
    // slash turns /a/Foo.bundle/ into /a/Foo.bundle, whose fallback executable is Foo.
    auto folder = bundle.has_filename() ? bundle : bundle.parent_path();
    auto info = infoDictionary(folder);
    const Value* named = info ? info->find(kBundleExecutableKey) : nullptr;
    // A missing entry, or one that is not a string, leaves name null and leads to the fallback. So
    // does "sub/tool": its file name is "tool", which differs from the whole.
    const std::string* name = named ? named->string() : nullptr;
    // Only a plain file name: the information must not point outside the bundle.
    if (name && !name->empty() && std::filesystem::path(*name).filename() == *name && *name != "." && *name != "..")
        return folder / "Contents" / kPlatformFolder / *name;
    return folder / "Contents" / kPlatformFolder / folder.stem();
}

std::optional<Dictionary> CodeBundle::infoDictionary(const std::filesystem::path& bundle)
{
    auto file = bundle / "Contents" / "Info.json";
    std::error_code error;
    // A bundle without the file is normal and gets no warning; an unusable file does.
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    // The size is checked before reading because the whole file is then held in memory.
    auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxInfoFileSize) {
        Log::warning(kCategory, "no usable information file at " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string reason;
    auto value = ValueJson::decode(text, ValueJson::Style::Plain, &reason);
    if (!value || !value->dictionary()) {
        Log::warning(kCategory, file.string() + " holds no JSON object" + (reason.empty() ? "" : ": " + reason));
        return std::nullopt;
    }
    return *value->dictionary();
}

std::string CodeBundle::bundleIdentifier(const std::filesystem::path& bundle)
{
    auto info = infoDictionary(bundle);
    const Value* identifier = info ? info->find(kBundleIdentifierKey) : nullptr;
    const std::string* text = identifier ? identifier->string() : nullptr;
    return text ? *text : std::string();
}

std::filesystem::path CodeBundle::builtInPlugInsPath(const std::filesystem::path& bundle)
{
    // Without this test an empty bundle would give a relative path, resolved against the working
    // directory.
    return bundle.empty() ? std::filesystem::path() : bundle / "Contents" / "PlugIns";
}

std::filesystem::path CodeBundle::privateFrameworksPath(const std::filesystem::path& bundle)
{
    return bundle.empty() ? std::filesystem::path() : bundle / "Contents" / "Frameworks";
}

std::string CodeBundle::localizedString(const std::filesystem::path& bundle, const std::string& key, const std::string& value,
                                        const std::string& table)
{
    // The table's entry wins, then the caller's value, then the key itself, so a missing
    // translation still shows something.
    auto file = bundle / "Contents" / "Resources" / (table + ".strings");
    std::error_code error;
    if (!bundle.empty() && std::filesystem::exists(file, error)) {
        auto strings = StringsTable::read(file);
        if (auto found = strings.find(key); found != strings.end())
            return found->second;
    }
    return value.empty() ? key : value;
}

std::shared_ptr<CodeBundle> CodeBundle::create(const std::filesystem::path& bundle)
{
    std::error_code error;
    if (!std::filesystem::is_directory(bundle, error)) {
        Log::warning(kCategory, "no bundle at " + bundle.string());
        return nullptr;
    }
    // RTLD_NOW makes an unresolved symbol fail the load here instead of at a later call, and
    // RTLD_LOCAL keeps the bundle's symbols from resolving those of libraries loaded afterwards.
    auto executable = executablePath(bundle);
    // Letting go of a bundle does not unmap its code, as on the platform: a
    // call into it may still be on the stack, and the libraries it brought in
    // keep state of their own.
    void* handle = dlopen(executable.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // dlerror() clears the error as it returns it, so it is read once and kept.
        const char* reason = dlerror();
        Log::warning(kCategory, "cannot load " + executable.string() + ": " + (reason ? reason : "unknown"));
        return nullptr;
    }
    return std::shared_ptr<CodeBundle>(new CodeBundle(bundle, handle));
}

CodeBundle::CodeBundle(std::filesystem::path path, void* handle)
    : m_path(std::move(path))
    , m_handle(handle)
{
}

CodeBundle::~CodeBundle() { dlclose(m_handle); }

// Null also when the symbol is not found. A pointer obtained here outlives this object, since the
// code stays mapped.
void* CodeBundle::functionPointerForName(const char* name) const { return name ? dlsym(m_handle, name) : nullptr; }

} // namespace base
