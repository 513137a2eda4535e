// What each kind of message becomes in the conversation list: its run's
// text, attributes and cell.
#include "chatview/tests/ChatListTestSupport.h"

#include <filesystem>
#include <fstream>

#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "core/VPLoader.h"
#include "ptui/test/PTRootStandIn.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "business/CallHistoryMgr.h"
#include "sim/SimPTApp.h"
#include "ui/Color.h"
#include "ui/RTF.h"

namespace ptui::test {
namespace {

using View = VMChatMessagesTextView;
using MessageRunsTest = ChatListTest;

// A null colour never matches, so a run that lacks the attribute fails the check instead of being
// dereferenced.
bool isColour(const ui::ColorRef& colour, const ui::ColorRef& expected)
{
    return colour && expected && colour->isEqualToColor(*expected);
}
// Takes components from 0 to 255 and scales them to the 0 to 1 that colours use, fully opaque. It
// is kept apart from the device variant below because message text and cards are given colours of
// different spaces.
ui::ColorRef calibrated(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
}
ui::ColorRef device(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red / 255, green / 255, blue / 255, 1);
}
template <class Cell>
std::shared_ptr<Cell> cellIn(const ui::AttributedString& run)
{
    // The cell hangs on the run's first character. No attachment and a cell of another class both
    // give null, so testing the result also tests which kind of cell was made.
    const auto attachment = run.attributesAtIndex(0).attachment;
    return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
}

TEST_F(MessageRunsTest, TextRunsByStateAndList)
{
    // Both line breaks become U+2028, which starts a new line without ending the paragraph. Only
    // the closing U+2029 does that, so a message stays one paragraph however many lines it has.
    auto multiLine = message("m1", kBob, at(0), 0, "a\nb\rc");
    EXPECT_EQ(list().contentStringFromMessage(multiLine).string(), "a\u2028b\u2028c\u2029");

    // What an encrypted message shows in each state. An e2eValue of nullopt means that the
    // attribute must be absent, which the check below compares with a null value.
    struct Case {
        int32_t state;
        const char* text;
        ui::ColorRef colour;
        std::optional<int32_t> e2eValue;
        bool decoding;
    };
    const Case cases[] = {
        { 8, "[Cannot decrypt message]\u2029", calibrated(230, 0, 0), std::nullopt, false },
        { 11, "[This is an encrypted message]\u2029", calibrated(58, 60, 62), 11, false },
        { 13, "Decrypting\u2026\u2029", ui::Color::colorWithDeviceWhite(0.5, 1), 13, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto encrypted = message("e" + std::to_string(c.state), kBob, at(0), 0, "secret");
        encrypted->isE2EMessage = true;
        encrypted->m_msgState = c.state;
        const auto run = list().contentStringFromMessage(encrypted);
        EXPECT_EQ(run.string(), c.text);
        EXPECT_TRUE(isColour(run.attributesAtIndex(0).foregroundColor, c.colour));
        EXPECT_EQ(run.valueOfAttribute("E2EValue", 0), c.e2eValue ? base::Value(*c.e2eValue) : base::Value());
        EXPECT_EQ(run.valueOfAttribute("isDecoding", 0).boolValue(), c.decoding);
        EXPECT_EQ(run.valueOfAttribute("UIType", 0).intValue(), View::kText);
    }
    // Building a run is enough to register a message here; none of them was added to the list.
    // State 8 is not registered, while 11 and 13 are, in the order they were built.
    EXPECT_EQ(list().undecodedMessagesArray(), (std::vector<std::string> { "e11", "e13" }));

    auto own = message("m2", kMe, at(0), 0, "mine");
    const auto live = list().contentStringFromMessage(own);
    EXPECT_TRUE(isColour(live.valueOfAttribute("backColor", 0).objectAs<ui::Color>(), calibrated(224, 237, 246)));
    EXPECT_TRUE(isColour(live.attributesAtIndex(0).foregroundColor, calibrated(58, 60, 62)));
    // The same message in a history list gets neither a bubble colour nor a text colour, so code
    // reading these attributes has to cope with their absence there.
    const auto history = makeList(true)->contentStringFromMessage(own);
    EXPECT_TRUE(history.valueOfAttribute("backColor", 0).isNull());
    EXPECT_FALSE(history.attributesAtIndex(0).foregroundColor);

    auto invitation = message("m3", kBob, at(0), 70, "");
    // The body is not part of the expected text: a message of type 70 gets a sentence built around
    // its sender.
    invitation->m_msgBody = "x";
    const auto system = list().contentStringFromMessage(invitation);
    EXPECT_EQ(system.string(), "bob@x is inviting you to chat.\u2029");
    EXPECT_EQ(system.valueOfAttribute("UIType", 0).intValue(), View::kSystem);
    EXPECT_TRUE(system.valueOfAttribute("StatusMessage", 0).boolValue());

    auto linked = message("m4", kBob, at(0), 0, "see https://x.example/a.");
    // Index 4 is the "h" after "see ". The full stop that ends the sentence is not taken into the
    // link.
    EXPECT_EQ(list().contentStringFromMessage(linked).attributesAtIndex(4).link, "https://x.example/a");
}

TEST_F(MessageRunsTest, AFailedTextIsFollowedByAResendRunInTheLiveListOnly)
{
    // Longer than the resend cell shows, so that the cut can be seen: 50 characters are kept and
    // three dots follow.
    const std::string body(60, 'x');
    for (bool history : { false, true }) {
        SCOPED_TRACE(history);
        auto view = makeList(history);
        auto failed = message("m1", kMe, at(0), 0, body);
        failed->m_msgState = 4;
        // Added to the list instead of just converted, because the resend cell sits in a run of
        // its own after the message's run.
        view->addMessage(failed);
        const auto all = runsOf(*view);
        ASSERT_FALSE(all.empty());
        if (history) {
            EXPECT_NE(all.back().uiType(), View::kFailed);
            continue;
        }
        ASSERT_EQ(all.back().uiType(), View::kFailed);
        auto cell = cellOf<VMPTIMResendCell>(all.back());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->contentString(), std::string(50, 'x') + "...");
        EXPECT_EQ(cell->messageType(), 3);
        EXPECT_EQ(cell->messageID(), "m1");
        // The ID is held by the cell and not by the run's attributes. A search for the message's
        // run by attribute therefore does not meet this one, and getRecsendCellByID is the way to
        // it.
        EXPECT_TRUE(all.back().value("messageID").isNull());
        EXPECT_EQ(view->getRecsendCellByID("m1", false), cell);
        view->cleanUp();
    }
}


TEST_F(MessageRunsTest, CallsAndFiles)
{
    setProductDomain("https://d.example");
    // The call history knows a meeting number for one call.
    vCallHistory_s stored;
    stored.callType = 1;
    stored.direction = 1;
    // The same ID as the second call message below, which is how the stored entry is matched to
    // it. The first call has no entry and so gets no address.
    stored.callID = Qor::CStringT<char>("c2");
    stored.callNumber = Qor::CStringT<char>("987");
    ASSERT_TRUE(ptApp().callHistoryMgr().AddCallHistory(stored));

    auto declined = list().contentStringFromMessage(message("c1", kBob, at(0), 52));
    auto call = cellIn<VMPTMissCallCell>(declined);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->message(), "Incoming Call - Declined");
    EXPECT_TRUE(call->isDeclined());
    EXPECT_EQ(call->url(), std::nullopt);
    EXPECT_EQ(declined.valueOfAttribute("UIType", 0).intValue(), View::kCall);
    auto known = cellIn<VMPTMissCallCell>(list().contentStringFromMessage(message("c2", kBob, at(0), 50)));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->message(), "Missed Call");
    // Composed of the product domain set above, "/j/" and the number from the call history.
    EXPECT_EQ(known->url(), "https://d.example/j/987");

    // Files: own ones waiting, received ones missing from disk.
    auto own = message("f1", kMe, at(0), 10);
    // One message is changed step by step and its run built again each time: status 9 at first, 0
    // once it is to be sent right now, and a different class of cell once it is uploaded.
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list().contentStringFromMessage(own))->status(), 9);
    own->m_sendRightNow = true;
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list().contentStringFromMessage(own))->status(), 0);
    own->m_isFileUploaded = true;
    EXPECT_TRUE(cellIn<VMPTSendedFileCell>(list().contentStringFromMessage(own)));
    auto missing = message("f2", kBob, at(0), 10);
    // The message claims to be downloaded but its path leads nowhere, so the cell reports error
    // 100 and status 8 instead of trusting the flag.
    missing->m_isFileDownloaded = true;
    missing->m_localFilePath = (tempDir() / "gone.pdf").string();
    auto file = cellIn<VMPTSendFileCell>(list().contentStringFromMessage(missing));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileErrorID(), 100);
    EXPECT_EQ(file->status(), 8);
    std::ofstream(tempDir() / "here.pdf") << "x";
    missing->m_localFilePath = (tempDir() / "here.pdf").string();
    // Nothing but the path has changed, and it now names a file just written. The disk is thus
    // consulted whenever the run is built.
    EXPECT_EQ(cellIn<VMPTSendFileCell>(list().contentStringFromMessage(missing))->status(), 5);
}

// A transfer manager whose snippet files are all on disk, with a line count.
class SnippetFiles : public VMCodeSnippetUploadDownloadMgr {
public:
    std::optional<base::Dictionary> getCodeSnippetFileDict(const std::string&, const std::string&) override
    {
        // A negative count stands for files that are not there, which leads to the placeholder
        // cell. Returning early also keeps a negative number out of the unsigned conversion below.
        if (totalLines < 0)
            return std::nullopt;
        return base::Dictionary { { "RTFFilePath", rtfPath }, { "CodeFilePath", "/code.py" },
                                  { "CodeFileName", "code" }, { "CodeType", "Python" },
                                  { "TotalLine", uint64_t(totalLines) } };
    }
    // Starts nothing and only reports the outcome the test has chosen.
    bool downloadCodeSnippetZipFile(const std::string&, const std::string&) override { return downloadStarts; }
    std::string rtfPath;
    int64_t totalLines { -1 };
    bool downloadStarts { false };
};

TEST_F(MessageRunsTest, SnippetsShowTheLinesBelowTheFirstFiveOrAPlaceholder)
{
    auto files = std::make_shared<SnippetFiles>();
    files->rtfPath = (tempDir() / "code.rtf").string();
    // A real file, because the cell's text is read from this path; the code path in the dictionary
    // is just a string.
    std::ofstream(files->rtfPath) << ui::RtfWriter::write(ui::AttributedString("print(1)\nprint(2)"));
    // Has to be in place before the first run is built, since the list takes its snippet files
    // from the shared manager.
    VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(files);
    auto snippet = message("s1", kBob, at(0), 13);

    // The hidden count is the total less five and stops at zero: 12 lines hide 7, while 3 lines
    // hide none and must not wrap round in the unsigned result.
    for (auto [total, hidden] : { std::pair<int64_t, uint64_t> { 5, 0 }, { 12, 7 }, { 3, 0 } }) {
        SCOPED_TRACE(total);
        files->totalLines = total;
        auto cell = cellIn<VMPTCodeSnippetCell>(list().contentStringFromMessage(snippet));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->linesNumber(), hidden);
        EXPECT_EQ(cell->languageName(), "Python");
    }

    // From here on the dictionary is missing, so the list asks for a download. Status 6 stands for
    // a refused start and 0 for one that got going.
    files->totalLines = -1;
    auto placeholder = cellIn<VMPTCodeSnippetPlaceholderCell>(list().contentStringFromMessage(snippet));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->fileStatus(), 6) << "the download could not start";
    files->downloadStarts = true;
    EXPECT_EQ(cellIn<VMPTCodeSnippetPlaceholderCell>(list().contentStringFromMessage(snippet))->fileStatus(), 0);
    // The manager is shared beyond this test, so the replacement is taken out again for those that
    // follow.
    VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(nullptr);
}

TEST_F(MessageRunsTest, PicturesAndVoiceMessages)
{
    auto picture = message("p1", kBob, at(0), 1);
    const auto run = list().contentStringFromMessage(picture);
    auto image = cellIn<VMPTIMImageCell>(run);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->buttonType(), 3);
    EXPECT_TRUE(run.attributesAtIndex(0).cursor);
    EXPECT_EQ(run.valueOfAttribute("UIType", 0).intValue(), View::kPicture);

    // The delegate is asked while the run is built. The same picture, converted again, therefore
    // gets button type 1 instead of 3.
    m_delegate->disableShare = true;
    EXPECT_EQ(cellIn<VMPTIMImageCell>(list().contentStringFromMessage(picture))->buttonType(), 1);

    auto voice = message("v1", kMe, at(0), 2);
    auto voiceRun = list().contentStringFromMessage(voice);
    EXPECT_EQ(voiceRun.valueOfAttribute("UIType", 0).intValue(), View::kVoice);
    // Converting the message also hands its cell to the delegate, once.
    ASSERT_EQ(m_delegate->voiceCells.size(), 1u);
    EXPECT_TRUE(m_delegate->voiceCells[0]->isMe());
}

TEST_F(MessageRunsTest, WebhookCardsComposeTheirBody)
{
    // The footer lies inside the body's paragraph and still gets a paragraph of its own, while the
    // link stays in line with the text before it.
    auto card = message("w1", kBob, at(0), 11,
                        "<msg><templateId>other</templateId><summary><p>A</p></summary>"
                        "<body><p>B<a href=\"https://l.example\">L</a><footer>C</footer></p></body></msg>");
    const auto run = list().contentStringFromMessage(card);
    EXPECT_EQ(run.valueOfAttribute("UIType", 0).intValue(), View::kCard);
    EXPECT_EQ(run.valueOfAttribute("messageID", 0), base::Value("w1"));
    auto cell = cellIn<VMPTAppIntegrationCell>(run);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->appType(), 3);
    EXPECT_EQ(cell->body().string(), "A\u2029BL\u2029C\u2029");
    EXPECT_EQ(cell->jid(), kBob);
    ASSERT_EQ(cell->bodyURLsInfo().size(), 1u);
    // In the composed body A is at 0, its paragraph mark at 1, B at 2 and the link's L at 3. The
    // mark after it is at 4, which puts the footer's C at 5 for the checks below.
    EXPECT_EQ(cell->bodyURLsInfo()[0].range.location, 3u);
    EXPECT_EQ(cell->bodyURLsInfo()[0].url, "https://l.example");
    EXPECT_TRUE(isColour(cell->body().attributesAtIndex(3).foregroundColor, device(45, 140, 255)));
    EXPECT_TRUE(isColour(cell->body().attributesAtIndex(5).foregroundColor, device(58, 60, 62)));
    EXPECT_EQ(cell->body().attributesAtIndex(5).font->pointSize(), 12);
    EXPECT_EQ(cell->body().attributesAtIndex(0).paragraphStyle->paragraphSpacing(), 10);

    // This template ID gives app type 1 where the other one gave 3; the paragraphs are composed
    // alike.
    auto simple = message("w2", kBob, at(0), 11,
                          "<msg><templateId>{6D1D4AC6-3689-44eb-9E2C-3CCED0EC0943}</templateId>"
                          "<summary><p>A</p></summary><body><p>B<footer>C</footer></p></body></msg>");
    auto simpleCell = cellIn<VMPTAppIntegrationCell>(list().contentStringFromMessage(simple));
    ASSERT_TRUE(simpleCell);
    EXPECT_EQ(simpleCell->body().string(), "A\u2029B\u2029C\u2029");
    EXPECT_EQ(simpleCell->appType(), 1);

    // With only a message element there is no card to compose, and the text becomes an ordinary
    // run.
    auto onlyText = message("w3", kBob, at(0), 11, "<msg><message>plain</message></msg>");
    EXPECT_EQ(list().contentStringFromMessage(onlyText).string(), "plain\u2029");
    // XML that breaks off is shown as it came, so the message is not lost from the conversation.
    auto broken = message("w4", kBob, at(0), 11, "<msg><summary>");
    EXPECT_EQ(list().contentStringFromMessage(broken).string(), "<msg><summary>\u2029");
}

} // namespace
} // namespace ptui::test
