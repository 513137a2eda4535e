#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "host/ModuleLibrary.h"
#include "host/ModulePaths.h"

namespace host {
namespace {

class ModuleLibraryTest : public base::test::PlatformTest { };

TEST_F(ModuleLibraryTest, OpensTheBuiltModulesWithBothEntryPoints)
{
    const ModulePaths built = ModulePaths::fromBuild();
    for (const auto& path : { built.preMeeting, built.inMeeting }) {
        std::string error;
        auto library = ModuleLibrary::open(path, error);
        ASSERT_TRUE(library) << error;
        EXPECT_EQ(library->path(), path);
        EXPECT_NE(library->initModule(), nullptr);
        EXPECT_NE(library->termModule(), nullptr);
        // A null client is ignored and answers -1.
        EXPECT_EQ(library->termModule()(nullptr), -1);
    }
}

TEST_F(ModuleLibraryTest, RefusesWhatIsNotAModuleWithTheReason)
{
    const auto textFile = (tempDir() / "libText.so").string();
    std::ofstream(textFile) << "not a library";
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        { (tempDir() / "libAbsent.so").string(), "cannot load " + (tempDir() / "libAbsent.so").string() },
        { textFile, "cannot load " + textFile },
        // A real library without the entry points.
        { "libm.so.6", "libm.so.6: no entry point InitModule" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ModuleLibrary::open(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ModuleLibraryTest, AFolderNamedOnTheCommandLineOrInTheEnvironmentReplacesTheBuiltPaths)
{
    // The variable as the test found it comes back afterwards.
    const char* before = std::getenv(ModulePaths::kFolderVariable);
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    unsetenv(ModulePaths::kFolderVariable);
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).preMeeting, ModulePaths::fromBuild().preMeeting);

    setenv(ModulePaths::kFolderVariable, "/opt/env", 1);
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).preMeeting, "/opt/env/libTarnelPTUIModule.so");
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).inMeeting, "/opt/env/libTarnelConfUIModule.so");
    EXPECT_EQ(ModulePaths::resolve(std::string("/opt/option")).inMeeting, "/opt/option/libTarnelConfUIModule.so");
    if (saved)
        setenv(ModulePaths::kFolderVariable, saved->c_str(), 1);
    else
        unsetenv(ModulePaths::kFolderVariable);
}

} // namespace
} // namespace host
