// Formats whose placeholders stand for objects: in order, by position, and
// with arguments missing.
#include "base/StringFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(StringFormatTest, FillsPlaceholdersInOrderAndByPosition)
{
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* expected;
    };
    // In the row with one argument and several odd placeholders, position 3 has no argument and
    // becomes empty, while position 0, %d and the final lone percent sign are copied as they
    // stand. Inserted text is not scanned again, so an argument may itself contain %@.
    const Case cases[] = {
        { "%@: %@", { "Start", "9:00AM" }, "Start: 9:00AM" },
        { "agree to the %1$@ and %2$@.", { "Terms", "Policy" }, "agree to the Terms and Policy." },
        { "%2$@ before %1$@", { "a", "b" }, "b before a" },
        { "100%% of %@", { "you" }, "100% of you" },
        { "%@ and %@", { "only" }, "only and " },
        { "%3$@|%0$@|%d|%", { "a" }, "|%0$@|%d|%" },
        { "no placeholders", { "unused" }, "no placeholders" },
        { "%@", { "%@ stays" }, "%@ stays" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::stringWithFormat(c.format, c.arguments), c.expected) << c.format;
}

} // namespace
