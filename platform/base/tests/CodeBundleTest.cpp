/*
 * Tests how a bundle, a folder with a fixed layout under Contents, is turned into paths, loaded
 * code, translated text and an identifier. The tests build small bundles in the temporary folder
 * and let the real lookups run on them. Contents/Info.json may name the executable and the
 * identifier, and unusable content there leads to a fallback or an empty result, with a log line
 * in the cases that list one. The main bundle path is state shared by the whole program, so the
 * fixture resets it after each test.
 */
#include "base/CodeBundle.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class CodeBundleTest : public test::PlatformTest {
protected:
    void TearDown() override
    {
        // Runs even when a test fails midway, so a changed main bundle path does not reach the
        // next test.
        CodeBundle::resetMainBundlePath();
        PlatformTest::TearDown();
    }

    // A bundle "Maths.bundle" whose executable is the system's maths library,
    // found through a function it defines.
    fs::path makeMathsBundle()
    {
        Dl_info info {};
        // std::cos is overloaded; the typed pointer picks the double version. dladdr() then tells
        // which library file holds that address, so no library path is written down here.
        double (*cosine)(double) = std::cos;
        EXPECT_NE(dladdr(reinterpret_cast<void*>(cosine), &info), 0);
        auto bundle = tempDir() / "Maths.bundle";
        fs::create_directories(bundle / "Contents" / "Linux");
        // The link is called Maths because the executable is looked up under the folder's name
        // without its extension.
        fs::create_symlink(info.dli_fname, bundle / "Contents" / "Linux" / "Maths");
        return bundle;
    }
};

TEST_F(CodeBundleTest, TheExecutableIsNamedAfterTheFolder)
{
    // The paths are worked out from the name alone: a trailing slash makes no difference, and a
    // folder without an extension lends its whole name.
    struct Case {
        fs::path bundle;
        fs::path executable;
    };
    const Case cases[] = {
        { "/opt/x/dvx.bundle", "/opt/x/dvx.bundle/Contents/Linux/dvx" },
        { "/opt/x/Transcode.app/", "/opt/x/Transcode.app/Contents/Linux/Transcode" },
        { "Plain", "Plain/Contents/Linux/Plain" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeBundle::executablePath(c.bundle), c.executable) << c.bundle;
}

TEST_F(CodeBundleTest, TheInformationMayNameTheExecutable)
{
    struct Case {
        const char* name;
        const char* executable;
    };
    // A name from the information file counts only if it is a single file name. One with a slash
    // or two dots could lead out of Contents/Linux, so the folder's name is used instead.
    const Case cases[] = {
        { "transcode", "transcode" },
        { "", "Tool" },
        { "../../../bin/sh", "Tool" },
        { "sub/tool", "Tool" },
        { "..", "Tool" },
    };
    auto bundle = tempDir() / "Tool.app";
    fs::create_directories(bundle / "Contents");
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is read. Each round overwrites the same file, so a remembered answer would
        // fail the next case.
        std::ofstream(bundle / "Contents" / "Info.json") << R"({"CFBundleExecutable": ")" << c.name << R"("})";
        EXPECT_EQ(CodeBundle::executablePath(bundle), bundle / "Contents" / "Linux" / c.executable) << c.name;
    }
}

TEST_F(CodeBundleTest, LoadsTheExecutableAndFindsFunctionsByName)
{
    auto bundle = CodeBundle::create(makeMathsBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->path(), tempDir() / "Maths.bundle");
    // A missing function and a null name both give a null pointer, so callers have one case to
    // test for.
    EXPECT_NE(bundle->functionPointerForName("cos"), nullptr);
    EXPECT_EQ(bundle->functionPointerForName("no_such_function_here"), nullptr);
    EXPECT_EQ(bundle->functionPointerForName(nullptr), nullptr);
}

TEST_F(CodeBundleTest, RefusesWhatIsNotALoadableBundle)
{
    // Two kinds of failure are told apart in the log: no folder at the path, as with a missing
    // bundle or a plain file, and a folder whose executable is absent or is no library.
    fs::create_directories(tempDir() / "Empty.bundle");
    fs::create_directories(tempDir() / "Text.bundle" / "Contents" / "Linux");
    std::ofstream(tempDir() / "Text.bundle" / "Contents" / "Linux" / "Text") << "not a library";
    std::ofstream(tempDir() / "File.bundle") << "a file";
    struct Case {
        fs::path bundle;
        const char* logged;
    };
    const Case cases[] = {
        { tempDir() / "Missing.bundle", "no bundle at" },
        { tempDir() / "File.bundle", "no bundle at" },
        { tempDir() / "Empty.bundle", "cannot load" },
        { tempDir() / "Text.bundle", "cannot load" },
    };
    for (const auto& c : cases) {
        log().clear();
        EXPECT_EQ(CodeBundle::create(c.bundle), nullptr) << c.bundle;
        EXPECT_TRUE(log().contains(c.logged)) << c.bundle;
    }
}

TEST_F(CodeBundleTest, TheMainBundleCanBeStoodElsewhereAndBack)
{
    // Kept to show that the reset brings back the program's own path and not the last one set.
    auto own = CodeBundle::mainBundlePath();
    EXPECT_FALSE(own.empty());
    CodeBundle::setMainBundlePath("/somewhere/Else.app");
    EXPECT_EQ(CodeBundle::mainBundlePath(), "/somewhere/Else.app");
    CodeBundle::setMainBundlePath({});
    EXPECT_TRUE(CodeBundle::mainBundlePath().empty()) << "an empty path stands the program in no bundle";
    CodeBundle::resetMainBundlePath();
    EXPECT_EQ(CodeBundle::mainBundlePath(), own);
}

TEST_F(CodeBundleTest, LocalizedStringFallsBackToTheValueThenTheKey)
{
    auto bundle = tempDir() / "Words.app";
    fs::create_directories(bundle / "Contents" / "Resources");
    // Holds one entry, so the cases below can miss by key, by table or by bundle. For Close the
    // given value Shut is returned; with no value to offer, the key itself is.
    std::ofstream(bundle / "Contents" / "Resources" / "Main.strings") << "\"Open\" = \"Open a file\";\n";
    struct Case {
        fs::path bundle;
        const char* key;
        const char* value;
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        { bundle, "Open", "", "Main", "Open a file" },
        { bundle, "Close", "Shut", "Main", "Shut" },
        { bundle, "Close", "", "Main", "Close" },
        { bundle, "Open", "", "Other", "Open" },
        { {}, "Open", "", "Main", "Open" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeBundle::localizedString(c.bundle, c.key, c.value, c.table), c.expected) << c.key << " in " << c.table;
}

TEST_F(CodeBundleTest, TheIdentifierComesFromTheBundlesInformationFile)
{
    struct Case {
        const char* what;
        std::optional<std::string> info; // nullopt: no information file
        const char* identifier;
        const char* logged;
    };
    // Parsing is strict: text after the object or a repeated key voids the whole file, so neither
    // identifier is taken. A missing file or key is normal and stays silent. In the oversized case
    // the spaces alone reach the limit and the rest goes over it, and the message is the one for
    // an unusable file, not for bad JSON.
    const Case cases[] = {
        { "an identifier", R"({"CFBundleName": "Viewer", "CFBundleIdentifier": "org.example.Viewer"})", "org.example.Viewer", "" },
        { "no information file", std::nullopt, "", "" },
        { "no identifier", R"({"CFBundleName": "Viewer"})", "", "" },
        { "an identifier that is no text", R"({"CFBundleIdentifier": 7})", "", "" },
        { "not JSON", "CFBundleIdentifier = org.example.Viewer", "", "holds no JSON object" },
        { "no JSON object", R"(["CFBundleIdentifier", "org.example.Viewer"])", "", "holds no JSON object" },
        { "text after the object", R"({"CFBundleIdentifier": "a"} {"CFBundleIdentifier": "b"})", "", "holds no JSON object" },
        { "a key given twice", R"({"CFBundleIdentifier": "a", "CFBundleIdentifier": "b"})", "", "holds no JSON object" },
        { "too large", "{\"CFBundleIdentifier\": \"org.example.Viewer\"," + std::string(CodeBundle::kMaxInfoFileSize, ' ') + "}", "",
          "no usable information file" },
    };
    // A fresh folder for each case keeps the file of an earlier one from being found where there
    // should be none.
    int serial = 0;
    for (const auto& c : cases) {
        log().clear();
        auto bundle = tempDir() / ("Viewer" + std::to_string(++serial) + ".app");
        fs::create_directories(bundle / "Contents");
        if (c.info)
            std::ofstream(bundle / "Contents" / "Info.json") << *c.info;
        EXPECT_EQ(CodeBundle::bundleIdentifier(bundle), c.identifier) << c.what;
        // An empty expected message turns the check round: the log must then hold no lines at all.
        if (*c.logged) {
            EXPECT_TRUE(log().contains(c.logged)) << c.what;
        } else {
            EXPECT_TRUE(log().lines().empty()) << c.what << ": nothing to report";
        }
    }
    // Something is present under the right name but is not a regular file, which is reported,
    // unlike a file that is absent.
    fs::create_directories(tempDir() / "Folder.app" / "Contents" / "Info.json");
    log().clear();
    EXPECT_EQ(CodeBundle::bundleIdentifier(tempDir() / "Folder.app"), "") << "a folder is no information file";
    EXPECT_TRUE(log().contains("no usable information file"));
    EXPECT_EQ(CodeBundle::bundleIdentifier(tempDir() / "Missing.app"), "");
}

} // namespace
} // namespace base

namespace {

// The folders follow from the bundle path alone. Without a bundle the result stays empty, as a
// bare Contents/PlugIns would be a relative path that depends on the working directory.
TEST(CodeBundlePlugInsTest, PlugInsAndFrameworksLieInTheContentsFolder)
{
    EXPECT_EQ(base::CodeBundle::builtInPlugInsPath("/Apps/Vela.app"), std::filesystem::path("/Apps/Vela.app/Contents/PlugIns"));
    EXPECT_TRUE(base::CodeBundle::builtInPlugInsPath("").empty()) << "no bundle, no plug-ins folder";
    EXPECT_EQ(base::CodeBundle::privateFrameworksPath("/Apps/Vela.app"), std::filesystem::path("/Apps/Vela.app/Contents/Frameworks"));
    EXPECT_TRUE(base::CodeBundle::privateFrameworksPath("").empty());
}

} // namespace
