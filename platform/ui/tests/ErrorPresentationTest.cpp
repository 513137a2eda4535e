/*
 * Checks which texts and buttons presentError puts in its alert. A script installed in SetUp
 * answers the alert in place of a user and records what it showed, so each test presents one error
 * and then reads the record.
 */
#include "ui/ErrorPresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Alert.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ErrorPresentationTest : public test::UITest {
protected:
    struct Shown {
        std::string message;
        std::string informative;
        std::vector<std::string> buttons;
    };
    std::vector<Shown> shown;

    void SetUp() override
    {
        test::UITest::SetUp();
        Alert::setScript([this](Alert& alert) {
            // The texts are copied out here, so the tests can check them after presentError has
            // returned.
            Shown s { alert.messageText(), alert.informativeText(), {} };
            for (const auto& button : alert.buttons())
                s.buttons.push_back(button->title());
            shown.push_back(s);
            // Answers as if the first button was clicked; presentError hands this value back to
            // its caller.
            return kAlertFirstButtonReturn;
        });
    }
};

TEST_F(ErrorPresentationTest, TheDescriptionAndSuggestionBecomeTheAlertsTexts)
{
    const base::Error error { "example.com", 7,
                              { { base::kLocalizedDescriptionKey, "Copy Error" },
                                { base::kLocalizedRecoverySuggestionErrorKey, "a.txt cannot be copied." } } };
    EXPECT_EQ(presentError(error), kAlertFirstButtonReturn);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Copy Error");
    EXPECT_EQ(shown[0].informative, "a.txt cannot be copied.");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" });
}

TEST_F(ErrorPresentationTest, AnErrorWithoutTextsStillNamesItsDomainAndCode)
{
    // The description is a number, not a string, so it counts as absent and the message is built
    // from the domain and code.
    const base::Error bare { "example.com", 7, { { base::kLocalizedDescriptionKey, int32_t(12) } } };
    presentError(bare);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "The operation couldn't be completed. (example.com error 7.)");
    EXPECT_EQ(shown[0].informative, "");
}

} // namespace
} // namespace ui
