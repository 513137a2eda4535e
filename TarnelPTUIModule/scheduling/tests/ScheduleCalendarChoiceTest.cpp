// The schedule window's calendar choices: which are offered (Outlook only
// when its desktop entry is installed) and which one a blank form starts on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/UserDefaults.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/VPPTAppHelperAdapter.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"

namespace scheduling::test {
namespace {

// Opens the blank schedule form under different stored choices, installed applications and account
// settings, and checks which calendar buttons are offered and which one is ticked. SetUp points
// the desktop entry search at a temporary folder, where a test writes or removes the Outlook entry
// before it opens the form. The form is closed and opened anew for each table row, because these
// inputs are taken up as it opens.
class ScheduleCalendarChoiceTest : public ScheduleWindowTest {
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        for (const char* name : { "XDG_DATA_HOME", "XDG_DATA_DIRS" }) {
            // A variable that was unset is kept as nullopt, so TearDown can unset it again and not
            // leave it empty. The value is copied because the setenv calls below may invalidate
            // the pointer.
            const char* value = std::getenv(name);
            m_savedEnvironment.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // Only the desktop entries a test installs count.
        m_dataHome = tempDir() / "calendar-data-home";
        std::filesystem::create_directories(m_dataHome / "applications");
        setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
        // This names a folder the fixture doesn't create. Leaving the variable unset would make
        // the search fall back to the system's standard data folders, where a real Outlook entry
        // could be found.
        setenv("XDG_DATA_DIRS", (tempDir() / "calendar-no-data").c_str(), 1);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_savedEnvironment)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        ScheduleWindowTest::TearDown();
    }
    // Both directions can be repeated: writing replaces an earlier entry, and removing a file that
    // isn't there is no error. The temporary stream closes at the end of its statement, so the
    // entry is complete before the form opens.
    void installOutlook(bool installed)
    {
        const auto entry = m_dataHome / "applications" / "com.microsoft.Outlook.desktop";
        if (installed)
            std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Outlook\nExec=outlook\n";
        else
            std::filesystem::remove(entry);
    }
    // Joins the names of all ticked buttons, so two at once give "ical,other" and none gives an
    // empty text; either fails the comparison with a single name.
    std::string chosenCalendar()
    {
        std::string chosen;
        for (const auto& [name, button] : { std::pair { "ical", form().optionICal }, std::pair { "google", form().optionGoogle },
                                            std::pair { "outlook", form().optionOutlook }, std::pair { "other", form().optionUrl } })
            if (button->state() == ui::ControlState::On)
                chosen += chosen.empty() ? name : std::string(",") + name;
        return chosen;
    }

private:
    std::filesystem::path m_dataHome;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnvironment;
};

TEST_F(ScheduleCalendarChoiceTest, TheStoredChoiceIsTakenWhileItIsOffered)
{
    struct Case {
        const char* stored;
        bool outlookInstalled, googleOff, googleLogin;
        const char* chosen;
    };
    // With nothing stored, a Google login starts on Google unless it is switched off; otherwise
    // the desktop calendar is taken. A stored choice that is no longer offered, or an unknown one
    // such as "someday", becomes "other" and not "ical".
    const Case cases[] = {
        { "", false, false, false, "ical" },
        { "", false, false, true, "google" },
        { "", false, true, true, "ical" },
        { "ical", false, false, false, "ical" },
        { "google", false, false, false, "google" },
        { "google", false, true, false, "other" },
        { "outlook", true, false, false, "outlook" },
        { "outlook", false, false, false, "other" },
        { "other", false, false, false, "other" },
        { "someday", false, false, false, "other" },
    };
    for (const Case& c : cases) {
        base::UserDefaults::standardUserDefaults()->setObject(base::Value(std::string(c.stored)), "LastSelectedCalendarType");
        installOutlook(c.outlookInstalled);
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsGoogleCalenderOFF, c.googleOff);
        ptApp().setLoginType(c.googleLogin ? VPPTAppHelperAdapter::kLoginTypeGoogle : VPPTAppHelperAdapter::kLoginTypeVelaus);
        auto& window = schedule();
        EXPECT_EQ(chosenCalendar(), c.chosen) << c.stored << " outlook " << c.outlookInstalled << " google off " << c.googleOff;
        EXPECT_EQ(form().optionOutlook->isHidden(), !c.outlookInstalled) << c.stored;
        EXPECT_EQ(window.isHideOutlook(), !c.outlookInstalled);
        EXPECT_EQ(form().optionGoogle->isHidden(), c.googleOff) << c.stored;
        form().window->close();
    }
}

} // namespace
} // namespace scheduling::test
