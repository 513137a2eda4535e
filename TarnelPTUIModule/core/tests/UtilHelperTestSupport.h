#pragma once

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "core/VPPTUtilHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/QorSettings.h"

namespace ptui::test {

// The utility facade on the pre-meeting module brought up over the simulated
// business layer, with a fresh settings store.
class UtilHelperTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    VPPTUtilHelper& helper()
    {
        auto* shared = VPPTUtilHelper::sharedHelper();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    static Qor::IQorAppContext& context() { return *Qor::GetAppContext(); }
    static Qor::IVelaAppPropData& propData() { return *Qor::GetVelaAppPropData(); }
    static const QorString& pt()
    {
        static const QorString section("PT");
        return section;
    }

    // From here on neither store can be opened: its folder lies under a file.
    void makeStoreUnavailable()
    {
        Qor::CloseSettingsStore();
        std::ofstream(tempDir() / "blocker") << "x";
        setenv("XDG_DATA_HOME", (tempDir() / "blocker" / "data").c_str(), 1);
        ASSERT_EQ(Qor::GetAppContext(), nullptr);
    }
};

} // namespace ptui::test
