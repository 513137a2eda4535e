/*
 * Checks how the two built modules are located on disk and opened as shared libraries. The path
 * cases resolve a folder from an explicit option, then from an environment variable, then from the
 * build's own locations. The opening cases load real files and get back either a library with both
 * entry points or an error text. The init entry point is looked up but not called, so no module
 * client is created here.
 */
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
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
    // Just a part of each message is compared, so wording that the system's loader may add after
    // the path does not matter.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ModuleLibrary::open(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ModuleLibraryTest, AFolderNamedOnTheCommandLineOrInTheEnvironmentReplacesTheBuiltPaths)
{
    // The first expectation needs the variable unset, whatever the shell that runs the tests has
    // in it.
    base::test::ScopedEnvironment folder(ModulePaths::kFolderVariable, std::nullopt);
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).preMeeting, ModulePaths::fromBuild().preMeeting);

    folder.set("/opt/env");
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).preMeeting, "/opt/env/libTarnelPTUIModule.so");
    EXPECT_EQ(ModulePaths::resolve(std::nullopt).inMeeting, "/opt/env/libTarnelConfUIModule.so");
    // The variable still holds /opt/env at this point, so this shows the option winning over it.
    EXPECT_EQ(ModulePaths::resolve(std::string("/opt/option")).inMeeting, "/opt/option/libTarnelConfUIModule.so");
}

} // namespace
} // namespace host
