#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/VPPTUtilHelper.h"
#include "qorlib/QorSettings.h"

// What the utility facade's tests share, for tests on the pre-meeting module
// brought up over the simulated business layer with a fresh settings store.
namespace ptui::test::facade {

using QorString = Qor::CStringT<char>;

inline VPPTUtilHelper& helper()
{
    auto* shared = VPPTUtilHelper::sharedHelper();
    EXPECT_NE(shared, nullptr);
    return *shared;
}
inline Qor::IQorAppContext& context() { return *Qor::GetAppContext(); }
inline Qor::IVelaAppPropData& propData() { return *Qor::GetVelaAppPropData(); }
inline const QorString& pt()
{
    static const QorString section("PT");
    return section;
}

// From here on neither store can be opened: its folder lies under a file in
// the test's own folder `tempDir`.
inline void makeStoreUnavailable(const std::filesystem::path& tempDir)
{
    Qor::CloseSettingsStore();
    std::ofstream(tempDir / "blocker") << "x";
    setenv("XDG_DATA_HOME", (tempDir / "blocker" / "data").c_str(), 1);
    ASSERT_EQ(Qor::GetAppContext(), nullptr);
}

} // namespace ptui::test::facade
