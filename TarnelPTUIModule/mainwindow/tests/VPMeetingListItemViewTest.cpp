// The meeting list's cell and row views as the real list shows them: which
// buttons each kind of row offers, the meeting in progress, the personal
// meeting's check box, the recording buttons, the mouse and the drawing.
#include <filesystem>
#include <fstream>
#include <set>

#include "MeetingListTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "mainwindow/list/VMMeetingItemDeletingConfirm.h"
#include "mainwindow/list/VPMeetingListItemView.h"
#include "mainwindow/list/VPMeetingListRowView.h"
#include "ptui/test/ConverterInTestBundle.h"
#include "sim/SimMeetingHistoryItem.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace mainwindow::test {
namespace {

using Tags = std::set<long>;
using View = VPMeetingListItemView;

// Looks at the cells the real table makes for listed meetings and recordings, and checks which
// buttons show, which are enabled and what they do. listUpcoming() and listRecordings() fill the
// list, cell() fetches a row's view, and visibleTags() reduces it to the set of button tags in
// sight. Visibility depends on the kind of row, on hovering, on the row being the default one and
// on settings in the simulated layer, so tests change one of these and read the set again. Clicks
// are followed through the list helper to recorded calls, converter launches and workspace
// requests. Button updates after a listing or a call status change wait for kButtonsDelay.
class VPMeetingListItemViewTest : public MeetingListTest {
protected:
    void TearDown() override
    {
        // Some tests install an opener that captures a local vector by reference. It must go
        // before another test can use the shared workspace.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        MeetingListTest::TearDown();
    }

    // The view belongs to the table, and a new listing may give the row a different one. Tests
    // therefore ask again after listingEnds() instead of keeping the reference.
    View& cell(long row)
    {
        auto* view = dynamic_cast<View*>(table().viewAtColumn(0, row, true).get());
        EXPECT_NE(view, nullptr) << "row " << row;
        return *view;
    }
    // The button tags (100 to 111) whose buttons show.
    static Tags visibleTags(View& view)
    {
        Tags tags;
        for (long tag = View::kStartTag; tag <= View::kDeleteHistoryTag; ++tag) {
            const ui::ViewRef button = view.viewWithTag(tag);
            // A tag with no view counts as not showing, the same as a hidden button.
            if (button && !button->isHidden())
                tags.insert(tag);
        }
        return tags;
    }
    // Finds a row by the number it is known by: the meeting number for meetings and cloud
    // recordings, the history ID for local recordings. A missing row fails the test and gives -1.
    long rowOfMeeting(int64_t number)
    {
        const auto& rows = list().displayingList();
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows[row]->numberOfMeeting == number)
                return static_cast<long>(row);
        ADD_FAILURE() << "no row of meeting " << number;
        return -1;
    }
    // The personal meeting, two meetings and a webinar, listed.
    void listUpcoming()
    {
        // The resulting rows are the personal meeting at 0, then 11, 12 and 13 at rows 1 to 3.
        // Tests that use fixed row numbers count on this order.
        addPersonal(5550001);
        addMeeting(11, "first", 10);
        addMeeting(12, "second", 20);
        addMeeting(13, "webinar", 30).setAnswer(&ITNMeetingItem::IsWebinarMeeting, true);
        open();
        listingEnds(4);
    }
    // Recorded rows: local ones with the given paths, and a cloud one.
    void listRecordings(const std::vector<std::pair<int64_t, std::string>>& local, bool withCloud)
    {
        // One entry's paths may hold several files split by semicolons, which makes the row offer
        // pop-ups instead of single buttons.
        for (const auto& [id, paths] : local)
            meetings().addHistory(id).setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString(paths.c_str()));
        if (withCloud) {
            auto& cloud = meetings().addHistory(900);
            cloud.setAnswer(&ITNMeetingHistoryItem::IsCMR, true);
            // Differs from the history ID 900 on purpose: a cloud recording's row is found by its
            // meeting number, 4242.
            cloud.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, int64_t { 4242 });
            cloud.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString("https://rec.example/play/abc"));
        }
        open();
        list().outlets().meetingListType->setSelectedSegment(VPMeetingListMainController::kRecordedSegment);
        // The segment was set from code and not clicked, so the list's handler is called by hand
        // to switch to the recordings before their listing ends.
        list().onSwitchMeetingListType();
        listingEnds(5);
    }
};

TEST_F(VPMeetingListItemViewTest, EachKindOfMeetingRowOffersItsButtons)
{
    listUpcoming();
    const long personal = rowOfMeeting(5550001);
    const long first = rowOfMeeting(11);
    const long second = rowOfMeeting(12);
    const long webinar = rowOfMeeting(13);
    // The row after the personal meeting shows its buttons even without the mouse, so the last
    // case below depends on this position.
    ASSERT_EQ(first, 1) << "the first meeting follows the personal one";

    struct Case {
        long row;
        bool hovered;
        bool alwaysUsePMI;
        Tags visible;
    };
    // A webinar offers just Start. The personal meeting lacks 103, and loses Start as well when
    // its number is always used. An ordinary meeting shows all four while hovered, and the first
    // one shows them without hovering.
    const Case cases[] = {
        { webinar, true, false, { 100 } },
        { webinar, false, false, {} },
        { personal, true, false, { 100, 102, 104 } },
        { personal, true, true, { 102, 104 } },
        { second, true, false, { 100, 102, 103, 104 } },
        { second, false, false, {} },
        { first, false, false, { 100, 102, 103, 104 } },
    };
    for (const Case& c : cases) {
        // Set before hovering, because setHovered() is what brings the visible buttons up to date
        // with the setting.
        ptApp().meetingHelper().SetAlwaysUsePMI(c.alwaysUsePMI);
        View& view = cell(c.row);
        view.setHovered(c.hovered);
        EXPECT_EQ(visibleTags(view), c.visible) << "row " << c.row << (c.hovered ? " hovered" : "") << (c.alwaysUsePMI ? " always PMI" : "");
        // Leaves the row as it was found, so that the next case for the same row starts without a
        // hover.
        view.setHovered(false);
    }
}

TEST_F(VPMeetingListItemViewTest, ButtonsFollowStartThreePointsApartAndTheRowsShownByDefault)
{
    listUpcoming();
    View& second = cell(rowOfMeeting(12));
    second.setHovered(true);
    const double startX = second.viewWithTag(View::kStartTag)->frame().origin.x;
    double x = startX;
    // Tag 101 is left out because it does not show on this kind of row. Each button starts where
    // the one before ends plus the gap: a Start button 60 wide at x 200 would put the next one at
    // 263.
    for (long tag : { 100, 102, 103, 104 }) {
        const ui::Rect frame = second.viewWithTag(tag)->frame();
        EXPECT_EQ(frame.origin, ui::Point(x, -4)) << tag;
        x += frame.size.width + View::kButtonGap;
    }
    EXPECT_EQ(second.indexInTableView(), rowOfMeeting(12));

    // Calendar integration offered but not connected: the configuration row
    // sits above, so row 2 shows its buttons without the mouse.
    setCalendarFlags(true, false, false);
    listingEnds(4);
    // The default row's buttons appear through the delayed update, so the clock has to move before
    // row 2 is read.
    advance(VPMeetingListMainController::kButtonsDelay);
    // Pins down the shift: with the configuration row at 1, the first meeting moves from row 1 to
    // row 2, and the default row moves with it.
    ASSERT_TRUE(list().displayingList()[1]->isCalendarConfigItem);
    EXPECT_EQ(visibleTags(cell(2)), (Tags { 100, 102, 103, 104 }));
    // Even when told directly to update, row 3 stays bare, since it is neither the default row nor
    // hovered.
    cell(3).updateButtonsShowing();
    EXPECT_EQ(visibleTags(cell(3)), Tags {});

    // Connected: the buttons stand at y -2.
    setCalendarFlags(true, true, false);
    listingEnds(4);
    // With the calendar connected, row 1 is the default row again and shows its buttons without a
    // hover.
    View& row1 = cell(1);
    row1.updateButtonsShowing();
    EXPECT_EQ(visibleTags(row1), (Tags { 100, 102, 103, 104 }));
    EXPECT_EQ(row1.viewWithTag(View::kEditTag)->frame().origin.y, -2);
}

TEST_F(VPMeetingListItemViewTest, ACalendarRowOffersOnlyJoin)
{
    setCalendarFlags(true, true, false);
    addMeeting(11, "first", 10);
    addMeeting(12, "second", 20);
    open();
    connectCalendar();
    listingEnds(4);
    // The event is read after the listing has ended, so it joins rows that already exist.
    calendarReads({ { "Planning", 60 } });
    long calendarRow = -1;
    // The event's place among the meetings depends on its time, so its row is searched for by its
    // flag and not assumed.
    for (size_t row = 0; row < list().displayingList().size(); ++row)
        if (list().displayingList()[row]->isFromCalendar)
            calendarRow = static_cast<long>(row);
    ASSERT_GE(calendarRow, 0);

    View& view = cell(calendarRow);
    EXPECT_EQ(visibleTags(view), Tags {}) << "not the default row, not hovered";
    view.setHovered(true);
    EXPECT_EQ(visibleTags(view), Tags { 100 });
    const auto join = view.buttonWithTag(View::kStartTag);
    EXPECT_EQ(join->title(), VPBundleHelper::localizedString("Join"));
    // The button keeps a minimum width of 70 points, however short the translated title is.
    EXPECT_GE(join->frame().size.width, 70);

    // Clears the record so that the counts below belong to this one click.
    calls().clear();
    join->performClick();
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 0u) << "a calendar event is joined, not started";
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::JoinMeeting), 1u);
    // The meeting number is the second argument of JoinMeeting; the first carries the user's name.
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::JoinMeeting).arg<1>(), list().displayingList()[static_cast<size_t>(calendarRow)]->numberOfMeeting);
}

TEST_F(VPMeetingListItemViewTest, RowButtonsActThroughTheListHelper)
{
    listUpcoming();
    View& second = cell(rowOfMeeting(12));
    second.setHovered(true);
    second.buttonWithTag(View::kStartTag)->performClick();
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::StartMeeting).arg<0>(), 12) << "no phone call: no warning, the meeting starts";
    second.buttonWithTag(View::kDeleteTag)->performClick();
    ASSERT_NE(helper().deletingConfirmWindow(), nullptr);
    EXPECT_EQ(helper().deletingConfirmWindow()->infoString(), "Do you want to delete this meeting?");
    // The number comes as text here. startMeeting() ignores a value of the wrong type, so the
    // count stays at the 1 from the click above.
    second.startMeeting(base::Value("12"));
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 1u) << "the warning's call-back takes only a number";

    // The module's own launcher starts the converter of the test's bundle and
    // opens a recording's audio file with the workspace.
    ptui::test::ConverterInTestBundle converter(tempDir());
    std::vector<std::string> opened;
    ui::Workspace::sharedWorkspace()->setOpener([&opened](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    const auto folderA = tempDir() / "A";
    const auto folderB = tempDir() / "B";
    std::filesystem::create_directories(folderA);
    std::filesystem::create_directories(folderB);
    std::ofstream(folderA / "audio.m4a") << "a";
    // Marks folder A as converted with an audio file. Folder B gets no such record, so the two can
    // be told apart in what is launched and opened.
    confApp().record().setTranscoded(folderA.string(), true);
    // The order in the joined text sets the pop-up order: index 0 is folder A and index 1 is
    // folder B.
    meetings().addHistory(31).setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString((folderA.string() + ";" + folderB.string()).c_str()));
    list().outlets().meetingListType->setSelectedSegment(VPMeetingListMainController::kRecordedSegment);
    list().onSwitchMeetingListType();
    listingEnds(5);
    View& recording = cell(rowOfMeeting(31));
    recording.setHovered(true);
    const auto videos = recording.popUpWithTag(View::kPlayPopUpTag);
    // The drop-down handler plays the chosen entry, so index 1 launches folder B. The plain
    // handler called after it takes the first path, folder A, which explains the order B, A in the
    // launches.
    videos->selectItemAtIndex(1);
    recording.onHistoryPlayRecordingDropDown(*videos);
    recording.onHistoryPlayRecording();
    const auto audios = recording.popUpWithTag(View::kPlayAudioPopUpTag);
    // Index 0 and the plain handler both lead to folder A, so its audio file is opened twice. It
    // goes to the workspace and not to the converter.
    audios->selectItemAtIndex(0);
    recording.onHistoryPlayAudioRecordingDropDown(*audios);
    recording.onHistoryPlayAudioRecording();
    EXPECT_EQ(converter.launches, (std::vector<std::vector<std::string>> { ptui::test::ConverterInTestBundle::playing(folderB.string()),
                                                                            ptui::test::ConverterInTestBundle::playing(folderA.string()) }));
    const std::string audio = (folderA / "audio.m4a").string();
    EXPECT_EQ(opened, (std::vector<std::string> { audio, audio }));

    recording.buttonWithTag(View::kDeleteHistoryTag)->performClick();
    // The same window now asks about a recorded file, so its text follows the kind of item and not
    // the one shown before.
    EXPECT_EQ(helper().deletingConfirmWindow()->infoString(), "Do you want to delete this recorded file?");
}

TEST_F(VPMeetingListItemViewTest, WhileAMeetingRunsNoRowStartsAndItsRowIsNotEditable)
{
    listUpcoming();
    const long running = rowOfMeeting(12);
    ptApp().setActiveMeeting(12);
    // The active meeting and the call status are both set before the helper is told, so the
    // delayed update finds a meeting running and knows that it is number 12.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    helper().onCallStatusChanged(2);
    for (long row = 0; row < 4; ++row)
        EXPECT_TRUE(cell(row).buttonWithTag(View::kStartTag)->isEnabled()) << "nothing before 0.01 s";
    advance(VPMeetingListMainController::kButtonsDelay);

    for (long row = 0; row < 4; ++row) {
        View& view = cell(row);
        EXPECT_FALSE(view.buttonWithTag(View::kStartTag)->isEnabled()) << row;
        // Start is off in all four rows, while these two buttons go off just for the running
        // meeting in row 2. Rows 0, 1 and 3 can still be edited and deleted.
        EXPECT_EQ(view.buttonWithTag(View::kEditTag)->isEnabled(), row != running) << row;
        EXPECT_EQ(view.buttonWithTag(View::kDeleteTag)->isEnabled(), row != running) << row;
    }

    // Ending the call goes through the same delayed update, which must undo all of it, including
    // the running row's own buttons.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 0u);
    helper().onCallStatusChanged(0);
    advance(VPMeetingListMainController::kButtonsDelay);
    for (long row = 0; row < 4; ++row)
        for (long tag : { View::kStartTag, View::kEditTag, View::kDeleteTag })
            EXPECT_TRUE(cell(row).buttonWithTag(tag)->isEnabled()) << row << "/" << tag;
}

TEST_F(VPMeetingListItemViewTest, TheAlwaysUsePMIBoxStoresTellsAndKeepsTheFirstMeetingsButtons)
{
    listUpcoming();
    View& personal = cell(rowOfMeeting(5550001));
    const auto box = personal.buttonWithTag(View::kAlwaysUsePMITag);
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->title(), VPBundleHelper::localizedString(View::kAlwaysUsePMITitle));
    EXPECT_TRUE(box->isEnabled());

    // The personal meeting is the business layer's first upcoming meeting.
    base::test::NotificationRecorder recorder({ View::kAlwaysUsePMIUpdatedNotification });
    box->performClick();
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::SetAlwaysUsePMI).arg<0>(), true);
    EXPECT_EQ(recorder.count(), 0u) << "posted later, from the queue";
    runLoop().runPending();
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_FALSE(recorder.last()->userInfo().has_value());
    // The mouse was not on the row, yet 102 and 104 show after the click. Start, 100, stays away
    // because the box has just turned the setting on.
    EXPECT_EQ(visibleTags(personal), (Tags { 102, 104 })) << "shown, without Start while the setting is on";

    ptApp().userProfile().setAlwaysUsePMIEnabledOnWeb(true);
    // Lists again and fetches the cell anew, so the box is read after the row was filled under the
    // changed web setting.
    listingEnds(4);
    EXPECT_FALSE(cell(rowOfMeeting(5550001)).buttonWithTag(View::kAlwaysUsePMITag)->isEnabled()) << "the web decides";
}

TEST_F(VPMeetingListItemViewTest, RecordingRowsOfferPlayAudioOpenAndDeleteByTheirFiles)
{
    const std::string three = "/rec/a;/rec/b;/rec/c";
    // The second value says whether the recording has an audio file. A path without any such
    // record, like /rec/two, counts as not yet converted.
    confApp().record().setTranscoded("/rec/a", true);
    confApp().record().setTranscoded("/rec/one", false);
    confApp().record().setTranscoded("/rec/five", true);
    listRecordings({ { 1, three }, { 2, "/rec/x;/rec/y;/rec/z" }, { 3, "/rec/one" }, { 4, "/rec/two" }, { 5, "/rec/five" } }, true);
    auto rowOfHistory = [this](int64_t id) { return rowOfMeeting(id); };

    struct Case {
        int64_t number;
        Tags visible;
    };
    // One file gives the single buttons 105, 107 and 109; several give the pop-ups 106, 108 and
    // 110. The audio button, 107 or 108, needs an audio file, and 111 deletes a local recording.
    // So history 5, one file with audio, shows 105, 107, 109 and 111, while the cloud row can
    // merely be opened.
    const Case cases[] = {
        { 1, { 106, 108, 110, 111 } },
        { 2, { 106, 110, 111 } },
        { 3, { 105, 109, 111 } },
        { 4, { 105, 109, 111 } },
        { 5, { 105, 107, 109, 111 } },
        { 4242, { 109 } },
    };
    for (const Case& c : cases) {
        View& view = cell(rowOfHistory(c.number));
        // Recordings have no default row: even the first one shows nothing until it is hovered.
        EXPECT_EQ(visibleTags(view), Tags {}) << c.number << " without the mouse";
        view.setHovered(true);
        EXPECT_EQ(visibleTags(view), c.visible) << c.number;
        view.setHovered(false);
    }
    View& several = cell(rowOfHistory(1));
    EXPECT_EQ(several.popUpWithTag(View::kPlayPopUpTag)->itemTitles(),
              (std::vector<std::string> { "Play Video 1", "Play Video 2", "Play Video 3" }));
    // Only the first of the three files has audio, but the pop-up lists an entry for each, which
    // keeps its indexes in step with the paths.
    EXPECT_EQ(several.popUpWithTag(View::kPlayAudioPopUpTag)->itemTitles(),
              (std::vector<std::string> { "Play Audio 1", "Play Audio 2", "Play Audio 3" }));
    EXPECT_EQ(several.popUpWithTag(View::kOpenPopUpTag)->itemTitles(),
              (std::vector<std::string> { "Open File 1", "Open File 2", "Open File 3" }));
    EXPECT_TRUE(cell(rowOfHistory(2)).popUpWithTag(View::kPlayAudioPopUpTag)->itemTitles().empty()) << "no audio file";

    EXPECT_EQ(cell(rowOfHistory(3)).buttonWithTag(View::kPlayTag)->title(), VPBundleHelper::localizedString("Play Video"));
    // Histories 3 and 4 show the same tags; the title alone tells a converted recording from one
    // that still needs converting.
    EXPECT_EQ(cell(rowOfHistory(4)).buttonWithTag(View::kPlayTag)->title(), VPBundleHelper::localizedString("Convert"));
    // The conversion finishes with no new listing. Fetching the cell again and hovering it is
    // enough to change the title from "Convert" to "Play Video".
    confApp().record().setTranscoded("/rec/two", false);
    View& converted = cell(rowOfHistory(4));
    converted.setHovered(true);
    EXPECT_EQ(converted.buttonWithTag(View::kPlayTag)->title(), VPBundleHelper::localizedString("Play Video"));
}

// A recording path longer than the detail block's two lines ends the last
// line with an ellipsis (the row keeps the whole path), at the list's first
// width and after the list is made wider.
TEST_F(VPMeetingListItemViewTest, ALongRecordingPathEndsTheDetailBlocksLastLineWithAnEllipsis)
{
    const std::string path = "/home/alex/Documents/Vela/2026-12-16 10.00.00 Design review 4155550123/"
                             "a folder a person named at length to keep every meeting of the year apart/"
                             "zoom_0 with a long file name that goes on and on and on past two lines.mp4";
    listRecordings({ { 1, path } }, false);
    // The first pass measures the list at its opening width and the second adds 200 points to it,
    // so the shortening has to be worked out again for the new width.
    for (const double grow : { 0.0, 200.0 }) {
        SCOPED_TRACE(grow);
        table().setFrameSize(ui::Size(table().frame().size.width + grow, table().frame().size.height));
        auto detail = cell(rowOfMeeting(1)).labelWithTag(View::kDetailTag);
        ASSERT_NE(detail, nullptr);
        // The label still holds the full path. The shortening happens while drawing, so the drawn
        // text has to be examined separately.
        EXPECT_NE(detail->stringValue().find(path), std::string::npos);
        ui::GraphicsContext context;
        {
            // Makes the recording context current for this one call, so the label's drawing ends
            // up in context.operations().
            ui::GraphicsContext::CurrentScope scope(&context);
            detail->drawRect(detail->bounds());
        }
        std::string drawn;
        ui::Rect box;
        // Keeps the last text drawn and its rectangle, which the line count below is measured
        // against.
        for (const auto& op : context.operations())
            if (op.kind == ui::DrawOperation::Kind::DrawText)
                drawn = op.text, box = op.rect;
        ASSERT_FALSE(drawn.empty());
        EXPECT_TRUE(drawn.ends_with("\u2026")) << drawn;
        // Lays the drawn text out again with the label's font and width but no height limit. A
        // text cut too late would then show a third line instead of being clipped unseen.
        const auto lines = ui::TextMeasurer::shared()->lineFragments(ui::AttributedString(drawn, { .font = detail->font() }),
                                                                     { box.width(), ui::TextMeasurer::kUnbounded });
        ASSERT_FALSE(lines.empty());
        // Half a point is allowed for rounding in the text measurements.
        EXPECT_LE(lines.back().rect.maxY(), box.height() + 0.5) << drawn;
        EXPECT_EQ(lines.size(), 2u) << drawn;
    }
}

// A wider list widens its rows and the cards in them: each card's texts keep
// their place from the left and the detail text takes the new room.
TEST_F(VPMeetingListItemViewTest, AWiderListWidensItsRowsAndTheCardsTexts)
{
    listUpcoming();
    // Both widths are taken before the change, so the checks compare growth and do not depend on
    // the layout's exact sizes.
    const double before = cell(1).frame().width();
    const double detailBefore = cell(1).labelWithTag(View::kDetailTag)->frame().width();
    table().setFrameSize(ui::Size(table().frame().width() + 200, table().frame().height()));

    // The row takes the whole 200 points and so does its detail text, each within a point for
    // rounding.
    EXPECT_NEAR(cell(1).frame().width(), before + 200, 1);
    EXPECT_NEAR(cell(1).labelWithTag(View::kDetailTag)->frame().width(), detailBefore + 200, 1);
    // The left edge stays at 20: a wider card stretches the text to the right and does not move
    // it.
    EXPECT_EQ(cell(1).labelWithTag(View::kDetailTag)->frame().minX(), 20);
}

TEST_F(VPMeetingListItemViewTest, ACloudRecordingOpensItsStoredAddressInTheBrowser)
{
    std::vector<ui::OpenRequest> opened;
    ui::Workspace::sharedWorkspace()->setOpener([&opened](const ui::OpenRequest& request) {
        opened.push_back(request);
        return true;
    });
    // With no local recordings the cloud one is the only row, so it is row 0.
    listRecordings({}, true);
    View& view = cell(0);
    view.setHovered(true);
    view.buttonWithTag(View::kOpenTag)->performClick();

    // The stored address passes through the business layer's AppendVPKToURL before it is opened.
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::AppendVPKToURL).arg<0>(), QorString("https://rec.example/play/abc"));
    EXPECT_EQ(opened, (std::vector<ui::OpenRequest> { { ui::OpenRequest::Kind::URL, "https://rec.example/play/abc" } }));

    // Two more cloud recordings that must not open anything: 901 is given no address at all, and
    // 902 has text that is no valid address.
    meetings().addHistory(901).setAnswer(&ITNMeetingHistoryItem::IsCMR, true);
    auto& invalid = meetings().addHistory(902);
    invalid.setAnswer(&ITNMeetingHistoryItem::IsCMR, true);
    invalid.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, int64_t { 77 });
    invalid.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString("not an address"));
    listingEnds(5);
    // The handler is called directly on each row, whether or not its button shows. Just the first
    // recording has a valid address, so the total goes from 1 to 2.
    for (size_t row = 0; row < list().displayingList().size(); ++row)
        cell(static_cast<long>(row)).onHistoryOpenRecording();
    EXPECT_EQ(opened.size(), 2u) << "only the valid address opens (again)";
}

TEST_F(VPMeetingListItemViewTest, TheMouseHoversAndSelectsTheRowAndTheTrackingAreaFollowsTheWindow)
{
    listUpcoming();
    // The cell gets its window and tracking area once the list's page is in the window, so the
    // page is chosen before they are checked.
    main().navigateToMeetingList();
    main().window()->makeKeyAndOrderFront();
    View& view = cell(2);
    ASSERT_NE(view.window(), nullptr);
    // The tracking area covers whatever part of the cell is visible, so it needs no new rectangle
    // when the row scrolls or grows.
    ASSERT_NE(view.trackingArea(), nullptr);
    EXPECT_EQ(view.trackingArea()->options(), ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
                  | ui::TrackingOption::AssumeInside | ui::TrackingOption::InVisibleRect);

    // The handlers are called directly, without a real pointer. Row 2 is not the default row, so
    // the buttons that appear are the hover's doing.
    view.mouseEntered(*ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(10, 10)));
    EXPECT_TRUE(view.hovered());
    EXPECT_EQ(table().selectedRowIndexes(), ui::IndexSet { 2 });
    EXPECT_EQ(visibleTags(view), (Tags { 100, 102, 103, 104 }));
    view.mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(10, 10)));
    EXPECT_FALSE(view.hovered());
    // Leaving the row takes back both effects, the selection as well as the hover.
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    EXPECT_EQ(visibleTags(view), Tags {});

    // Selecting the row hovers its cell.
    table().selectRowIndexes(ui::IndexSet { 2 }, false);
    EXPECT_TRUE(view.hovered());

    // Removing the view from its parent drops the parent's hold on it. This shared pointer keeps
    // it alive for the checks that follow.
    const auto kept = view.self<View>();
    kept->removeFromSuperview();
    // The area goes when the view leaves its window, so a removed row gets no more mouse events
    // through it.
    EXPECT_EQ(kept->trackingArea(), nullptr);
    EXPECT_TRUE(kept->trackingAreas().empty());

    // Cleaned up, its buttons no longer act.
    kept->cleanup();
    // Starts the count from zero, so that a call recorded by either click below would have to come
    // from a button that still acts.
    calls().clear();
    kept->buttonWithTag(View::kStartTag)->performClick();
    kept->buttonWithTag(View::kAlwaysUsePMITag)->performClick();
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 0u);
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::SetAlwaysUsePMI), 0u);
}

TEST_F(VPMeetingListItemViewTest, TheRowDrawsItsSeparatorAndSelectionAndTheTableNoGrid)
{
    listUpcoming();
    auto rowView = std::dynamic_pointer_cast<VPMeetingListRowView>(table().rowViewAtRow(1, true));
    ASSERT_NE(rowView, nullptr);
    // Compares addresses: the row view must hand out the very cell the table shows, not an equal
    // one.
    EXPECT_EQ(rowView->cellView().get(), &cell(1));
    EXPECT_EQ(rowView->interiorBackgroundStyle(), ui::BackgroundStyle::Normal);

    const ui::Rect bounds = rowView->bounds();
    ui::GraphicsContext context;
    {
        ui::GraphicsContext::CurrentScope scope(&context);
        // Selected before drawing, since the selection's fill is drawn only for a selected row and
        // the test counts on it.
        rowView->setSelected(true);
        rowView->drawRect(bounds);
    }
    const auto& fills = context.operations();
    // The order matters as much as the number: the selection is the second fill and the separator
    // the third, so the line is drawn over the selection's color and stays visible on a selected
    // row.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_TRUE(fills[1].color->isEqualToColor(*ui::Color::colorWithDeviceRed(0.88, 0.89, 0.93, 1)));
    // The separator is one point high at the end of the row's height and spans its full width: in
    // a row 80 points high it starts at y 79.
    EXPECT_EQ(fills[2].rect, ui::Rect(0, bounds.size.height - 1, bounds.size.width, 1));
    EXPECT_TRUE(fills[2].color->isEqualToColor(*ui::Color::colorWithDeviceRed(200.0 / 255, 200.0 / 255, 200.0 / 255, 1)));
}

} // namespace
} // namespace mainwindow::test
