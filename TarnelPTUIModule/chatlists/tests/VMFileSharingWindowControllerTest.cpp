// The "Share a File" window: what it says of a file, and sharing or
// forwarding it into the chosen chats.
#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "base/Date.h"
#include "business/FileContentMgr.h"
#include "chatlists/files/SharedFileSupport.h"
#include "chatlists/tests/FileSharingTestSupport.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Adds to the shared file fixture a reader for the links in the "where" text and a time that
// counts as today. The tests show a file with shownWith, pick destinations with choose and then
// call performSharing; the outcome is read from the recorded requests, the delegate and the
// alerts.
class VMFileSharingWindowControllerTest : public FileSharingTest {
protected:
    // The shown "where" text and the link values over it, in order.
    struct Links {
        std::string text;
        std::vector<std::pair<std::string, std::string>> links; // shown text, link value
    };
    static Links linksOf(const ui::AttributedString& text)
    {
        Links found { text.string(), {} };
        // Runs without a link, such as "Shared in " and the comma between names, are passed over
        // but remain in the text. "Shared in Design, Sales" thus gives two pairs, Design with
        // r1@conf and Sales with r2@conf.
        for (const auto& run : text.runs()) {
            if (run.attributes.link)
                found.links.push_back({ text.attributedSubstring(run.range).string(), *run.attributes.link });
        }
        return found;
    }
    // Today at 09:05 by the manual clock, in milliseconds.
    int64_t todayAt0905() const
    {
        // Integer division drops the part of the day that has passed: 86400 * n + 50000 seconds
        // becomes 86400 * n. This is midnight in UTC, so the expected "09:05 AM" needs times to be
        // shown in UTC as well.
        const auto midnight = static_cast<int64_t>(base::Date::now().timeIntervalSince1970()) / 86400 * 86400;
        // 9 hours and 5 minutes are 32700 seconds; the factor 1000 gives the milliseconds in which
        // the file reports its time.
        return (midnight + 9 * 3600 + 5 * 60) * 1000;
    }
};

TEST_F(VMFileSharingWindowControllerTest, SaysWhoSharedTheFileWhenAndWhere)
{
    groupChat("r1@conf", "Design", true);
    groupChat("r2@conf", "Sales", true);
    // The last argument sets this chat apart from the two rooms. The first case shares a file into
    // it and still expects "Private", so such a share does not count as one into a room.
    groupChat("g3@conf", "Lunch", false);
    struct Case {
        const char* what;
        std::string owner;
        int64_t time;
        std::vector<std::string> sharedInto;
        std::string date;
        std::string where;
        std::vector<std::pair<std::string, std::string>> links;
    };
    // The cases go from the user's own file to an unknown owner. For that one the name is empty,
    // so the date text starts with its comma and the "where" text is empty, with no link.
    const std::vector<Case> cases {
        { "my own file, never in a room", "me@x", todayAt0905(), { "g3@conf" }, "Me, Today 09:05 AM", "Private", {} },
        { "shared into two rooms", "ann@x", 1735635900000, { "r1@conf", "r2@conf" }, "Ann, 12/31/2024 09:05 AM",
          "Shared in Design, Sales", { { "Design", "r1@conf" }, { "Sales", "r2@conf" } } },
        { "someone else's, in no room", "ann@x", 1735635900000, {}, "Ann, 12/31/2024 09:05 AM", "Shared by Ann",
          { { "Ann", "ann@x" } } },
        { "an owner the messenger does not know", "zed@x", 1735635900000, {}, ", 12/31/2024 09:05 AM", "", {} },
    };
    for (const auto& c : cases) {
        // The file's id is built from the case's description, so every case has its own file and
        // the answers and shares of one cannot show up in another.
        auto& file = files().addFile(QorString("f-" + std::string(c.what)));
        file.setAnswer(&IVelaFileInterface::GetFileName, QorString("notes.txt"));
        file.setAnswer(&IVelaFileInterface::GetOwnerJID, QorString(c.owner));
        file.setAnswer(&IVelaFileInterface::GetTimeStamp, c.time);
        // The share is recorded under the same file id, with the chat as its destination.
        for (const auto& room : c.sharedInto)
            file.shareActions().add(c.time, QorString(room), QorString("f-" + std::string(c.what)));
        auto& window = shownWith(facade().getFileWithWebFileID("f-" + std::string(c.what)));
        EXPECT_EQ(window.txtDate()->stringValue(), c.date) << c.what;
        const Links shown = linksOf(window.txtShared()->textStorage()->attributedString());
        EXPECT_EQ(shown.text, c.where) << c.what;
        EXPECT_EQ(shown.links, c.links) << c.what;
    }
}

TEST_F(VMFileSharingWindowControllerTest, TheWholeWhereTextIsGreyAndALinkClickOpensThatChat)
{
    groupChat("r1@conf", "Design", true);
    storedFile->shareActions().add(kFileTime * 1000, QorString("r1@conf"), QorString("w1"));
    auto& window = shownWith(record());
    const auto text = window.txtShared()->textStorage()->attributedString();
    const auto colour = text.attributesAtIndex(0).foregroundColor;
    ASSERT_TRUE(colour);
    EXPECT_TRUE(isListColour(colour, ui::Color::colorWithCalibratedRed(0.6, 0.6, 0.6, 1)));
    // The text ends with the room's name, so its last character belongs to the link and is
    // underlined; the grey is read from the first character, which is before the link.
    EXPECT_EQ(text.attributesAtIndex(text.length() - 1).underlineStyle, 1);

    // The recorder has to exist before the click, or it would miss the notification.
    base::test::NotificationRecorder notes({ "FriendDoubleClick" });
    // The link's value is the chat's JID and is what the notification carries on. "Shared in " is
    // 10 characters long, so 10 is where "Design" starts.
    EXPECT_TRUE(window.clickedOnLink(*window.txtShared(), "r1@conf", 10));
    ASSERT_EQ(notes.count(), 1u);
    EXPECT_EQ(notes.last()->userInfo()->find("JID")->stringValue(), "r1@conf");
}

TEST_F(VMFileSharingWindowControllerTest, ShowingItEmbedsThePickerWithTheFileAndDirectorySearch)
{
    auto& window = shownWith(record());
    EXPECT_TRUE(window.window()->isVisible());
    EXPECT_EQ(window.window()->title(), "Share a File");
    ASSERT_TRUE(picker().referenceFile());
    EXPECT_EQ(picker().referenceFile()->webFileID(), std::optional<std::string>("w1"));
    EXPECT_TRUE(picker().wantsWebSearch());
    EXPECT_TRUE(picker().view()->superview()) << "the picker's view is in the window";
    // A choice is made first, so that there are a cover and a selection for the next file to
    // clear.
    choose({ "bob@x" });
    EXPECT_FALSE(picker().viewCover()->isHidden());
    // Setting a file clears the earlier destinations; otherwise the new file could go to chats
    // that were chosen for the previous one.
    sharing().setFile(record());
    EXPECT_TRUE(picker().viewCover()->isHidden()) << "a new file clears the picker";
    EXPECT_TRUE(picker().selections().empty());
    EXPECT_EQ(picker().referenceFile(), sharing().file());
}

TEST_F(VMFileSharingWindowControllerTest, WithNoDestinationTheShareButtonIsOffAndSharingDoesNothing)
{
    auto& window = shownWith(record());
    EXPECT_FALSE(window.btnShare()->isEnabled());
    // Called directly, past the disabled button: performSharing has to refuse an empty choice by
    // itself, and it leaves the window open.
    window.performSharing();
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 0u);
    EXPECT_TRUE(window.window()->isVisible());

    choose({ "bob@x" });
    EXPECT_TRUE(window.btnShare()->isEnabled());
}

// The delegate told of the outcome, with the destinations.
class RecordingSharingDelegate final : public VMFileSharingWindowControllerDelegate {
public:
    // The outcome is noted with the number of destinations, so "shared 2" is one report for two
    // chats and differs from two reports of one.
    void sharingWindowCtlDidSharedFile(VMFileSharingWindowController&, const std::shared_ptr<VMChatFileItem>&,
                                       const JIDs& destinations) override
    {
        outcomes.push_back("shared " + std::to_string(destinations.size()));
    }
    void sharingWindowCtlFailedSharedFile(VMFileSharingWindowController&, const std::shared_ptr<VMChatFileItem>&,
                                          const JIDs& destinations) override
    {
        outcomes.push_back("failed " + std::to_string(destinations.size()));
    }
    std::vector<std::string> outcomes;
};

TEST_F(VMFileSharingWindowControllerTest, SharingSendsOneShareToEveryChosenChatTellsTheOwnerAndCloses)
{
    RecordingSharingDelegate owner;
    auto& window = shownWith(record());
    window.setDelegate(&owner);
    choose({ "bob@x", "r1@conf" });
    window.performSharing();
    // One request goes out per destination, in the order of choice, with the file's id first and
    // the chat second.
    const auto shares = calls().calls(&FileContentMgr::ShareFile);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(std::get<0>(shares[0].arguments).str(), "w1");
    EXPECT_EQ(std::get<1>(shares[0].arguments).str(), "bob@x");
    EXPECT_EQ(std::get<1>(shares[1].arguments).str(), "r1@conf");
    EXPECT_EQ(owner.outcomes, std::vector<std::string> { "shared 2" });
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(VMFileSharingWindowControllerTest, ARefusedShareTellsTheOwnerShowsTheShareErrorAndCloses)
{
    RecordingSharingDelegate owner;
    // One of the two chosen chats refuses. The delegate still gets a single report, a failure that
    // names both destinations, and one alert is shown; the window closes as it does after success.
    files().setFailingShares({ QorString("r1@conf") });
    auto& window = shownWith(record());
    window.setDelegate(&owner);
    choose({ "bob@x", "r1@conf" });
    window.performSharing();
    EXPECT_EQ(owner.outcomes, std::vector<std::string> { "failed 2" });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "Share Error");
    EXPECT_EQ(alerts[0].informative, "report.pdf  cannot be shared.");
    EXPECT_FALSE(window.window()->isVisible());
}

TEST_F(VMFileSharingWindowControllerTest, AFileBeingDeletedFailsAtOnceWithoutARequest)
{
    RecordingSharingDelegate owner;
    // The answer is set before the file is shown and shared. No request is made for such a file,
    // yet the delegate and the user are told of the failure as for a refused share.
    storedFile->setAnswer(&IVelaFileInterface::IsDeletePending, true);
    auto& window = shownWith(record());
    window.setDelegate(&owner);
    choose({ "bob@x" });
    window.performSharing();
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 0u);
    EXPECT_EQ(owner.outcomes, std::vector<std::string> { "failed 1" });
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(VMFileSharingWindowControllerTest, ForwardingSendsOneForwardToEveryChosenChat)
{
    RecordingSharingDelegate owner;
    auto& window = shownWith(record());
    // The forward settings come after shownWith, since showing a file resets them. Set earlier,
    // they would be lost and a plain share would be sent.
    window.setForwardFileMessage(true);
    window.setMessageID("m1");
    window.setSessionID("room@conf");
    window.setDelegate(&owner);
    choose({ "bob@x", "r1@conf" });
    window.performSharing();
    const auto forwards = calls().calls(&FileContentMgr::ForwardFileMessage);
    ASSERT_EQ(forwards.size(), 2u);
    // A forward names the message by its chat and message id and then the destination; the file's
    // own id is not among the arguments checked here.
    EXPECT_EQ(std::get<0>(forwards[0].arguments).str(), "room@conf");
    EXPECT_EQ(std::get<1>(forwards[0].arguments).str(), "m1");
    EXPECT_EQ(std::get<2>(forwards[0].arguments).str(), "bob@x");
    EXPECT_EQ(std::get<2>(forwards[1].arguments).str(), "r1@conf");
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 0u);
    EXPECT_EQ(owner.outcomes, std::vector<std::string> { "shared 2" });
}

TEST_F(VMFileSharingWindowControllerTest, ResetDropsAPreviousForwardSoThatTheNextShareIsPlain)
{
    auto& window = shownWith(record());
    window.setForwardFileMessage(true);
    window.setMessageID("m1");
    window.setSessionID("room@conf");
    // Showing the file again goes through the reset. Were the forward flag to survive it, the next
    // share would send the old message m1 in place of the file.
    shownWith(record());
    choose({ "bob@x" });
    window.performSharing();
    EXPECT_EQ(calls().count(&FileContentMgr::ForwardFileMessage), 0u);
    EXPECT_EQ(calls().count(&FileContentMgr::ShareFile), 1u);
}

TEST_F(VMFileSharingWindowControllerTest, TheRunningClientMakesTheSharedWindowAndAFileCellOpensIt)
{
    ASSERT_TRUE(VMFileSharingWindowController::defaultWindowController());
    // The file cell's entry point uses the shared controller, so sharing() sees the window and the
    // file it was given.
    shared_file::showSharingWindow(record());
    EXPECT_TRUE(sharing().window()->isVisible());
    ASSERT_TRUE(sharing().file());
    EXPECT_EQ(sharing().file()->webFileID(), std::optional<std::string>("w1"));
}

} // namespace
} // namespace ptui::test
