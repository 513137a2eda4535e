// The UI manager raises the open-file limit through a replaceable access.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/OpenFileLimit.h"
#include "core/VMPTUIMgr.h"

namespace ptui::test {
namespace {

// Stands in for the system's open-file limit, so that raising it can be tested without changing
// the limit of the running process. The manager reads the current limit through this object and
// writes a new one only if the soft value is too low; the flags make either step fail. A refused
// write leaves the stored limit alone.
class FakeOpenFileLimit final : public OpenFileLimitAccess {
public:
    bool read(OpenFileLimit& out) override
    {
        out = limit;
        return readable;
    }
    bool write(const OpenFileLimit& wanted) override
    {
        writes.push_back(wanted);
        if (writable)
            limit = wanted;
        return writable;
    }
    OpenFileLimit limit;
    bool readable { true };
    bool writable { true };
    std::vector<OpenFileLimit> writes;
};

TEST(OpenFileLimitTest, TheSoftLimitIsRaisedOnlyWhenItIsBelowTheCount)
{
    constexpr uint64_t kUnlimited = OpenFileLimit::kUnlimited;
    struct Case {
        const char* what;
        OpenFileLimit before;
        bool readable;
        bool writable;
        int answer;
        OpenFileLimit after;
    };
    // Success answers the requested count, not the limit in force: with 4096 already set, the
    // answer is still 1024. A hard limit of 512 is raised along with the soft one, while a higher
    // hard limit is kept. Failure to read or to write answers -1.
    const std::vector<Case> cases = {
        { "soft 256, hard unlimited", { 256, kUnlimited }, true, true, 1024, { 1024, kUnlimited } },
        { "soft 256, hard 512", { 256, 512 }, true, true, 1024, { 1024, 1024 } },
        { "already 4096", { 4096, 8192 }, true, true, 1024, { 4096, 8192 } },
        { "unlimited", { kUnlimited, kUnlimited }, true, true, 1024, { kUnlimited, kUnlimited } },
        { "cannot read", { 256, 512 }, false, true, -1, { 256, 512 } },
        { "cannot set", { 256, 512 }, true, false, -1, { 256, 512 } },
    };
    for (const auto& c : cases) {
        auto fake = std::make_shared<FakeOpenFileLimit>();
        fake->limit = c.before;
        fake->readable = c.readable;
        fake->writable = c.writable;
        auto manager = VMPTUIMgr::create();
        // The replacement must be in place before the increase is asked for, or the call would go
        // to another access.
        manager->setOpenFileLimitAccess(fake);

        EXPECT_EQ(manager->increaseOpenFileMax(1024), c.answer) << c.what;
        EXPECT_EQ(fake->limit.soft, c.after.soft) << c.what;
        EXPECT_EQ(fake->limit.hard, c.after.hard) << c.what;
    }
}

TEST(OpenFileLimitTest, TheSystemLimitCanBeReadAndANegativeCountIsRefused)
{
    // This is the real access, so only requests that need no write are made: -5 is refused, and 1
    // is already covered by a soft limit above 0.
    OpenFileLimitAccess system;
    OpenFileLimit limit;
    ASSERT_TRUE(system.read(limit));
    EXPECT_GT(limit.soft, 0u);
    EXPECT_EQ(increase_open_file_max(-5, system), -1);
    EXPECT_EQ(increase_open_file_max(1, system), 1) << "already at least one";
}

} // namespace
} // namespace ptui::test
