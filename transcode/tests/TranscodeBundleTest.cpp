// The converter's bundles as the build lays them out: each edition's bundle
// carries the program and the identifier by which a running converter is
// recognised.

#include <algorithm>
#include <string>

#include "TranscodeTestSupport.h"
#include "base/CodeBundle.h"

namespace {

namespace fs = std::filesystem;

// A reverse-domain identifier: at least three non-empty, dot-separated parts.
bool isReverseDomain(const std::string& identifier)
{
    if (identifier.empty() || identifier.front() == '.' || identifier.back() == '.' || identifier.find("..") != std::string::npos)
        return false;
    return std::count(identifier.begin(), identifier.end(), '.') >= 2;
}

TEST(TranscodeBundleTest, EachEditionsBundleHoldsTheProgramUnderAReverseDomainIdentifierEndingInTranscode)
{
    struct Case {
        fs::path bundle;
        const char* folderName;
    };
    const Case cases[] = {
        { TRANSCODE_TEST_MAIN_BUNDLE, "Transcode.app" },
        { TRANSCODE_TEST_OTHER_EDITION_BUNDLE, "Pelto_Transcode.app" },
    };
    std::vector<std::string> identifiers;
    for (const auto& c : cases) {
        EXPECT_EQ(c.bundle.filename(), c.folderName);
        EXPECT_TRUE(fs::exists(c.bundle / "Contents" / "Linux" / "transcode")) << c.bundle;
        const std::string identifier = base::CodeBundle::bundleIdentifier(c.bundle);
        EXPECT_TRUE(isReverseDomain(identifier)) << identifier;
        EXPECT_TRUE(identifier.ends_with(".Transcode")) << identifier;
        identifiers.push_back(identifier);
    }
    EXPECT_EQ(identifiers[1], "com.tessaly.Transcode");
    EXPECT_NE(identifiers[0], identifiers[1]) << "each edition recognises only its own converter";
}

} // namespace
