// The pieces of the chat's recipient list: the row's name and role, the row
// as drawn, the outline's Return key and the search field's reports.
#include "confui/test/QueryHelperTestSupport.h"

#include "ChatDrawingTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

#include "VCommonUI/VMColor.h"
#include "base/NotificationCenter.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VMSearchTextField.h"
#include "chat/recipients/VPChatUserItemCell.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace confui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// A missing drawn colour is a mismatch rather than a crash, so an operation recorded without a
// colour fails its expectation. The hex string must be one colorWithRGBString can parse, because
// its result is dereferenced unchecked.
bool sameColor(const ui::ColorRef& drawn, const char* hex)
{
    return drawn && drawn->isEqualToColor(*VMColor::colorWithRGBString(hex));
}

class ChatRecipientViewsTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // The measurer is shared, so the metric is set before each test draws. The widths expected
        // below are worked out at 6.5 units a character and would not hold under another metric.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    static std::shared_ptr<VMChatListUserInfo> row(int32_t id, int32_t role, bool host = false, bool coHost = false)
    {
        auto info = VMChatListUserInfo::create(id, role);
        info->setIsHost(host);
        info->setIsCoHost(coHost);
        return info;
    }
    // What the cell draws for the row in that frame (a flipped list's row).
    static std::vector<ui::DrawOperation> drawRow(const std::shared_ptr<VMChatListUserInfo>& info, const ui::Rect& frame)
    {
        // The cell's own frame is unlike the frames the tests pass, so the positions they check
        // must come from the frame given to the draw call.
        auto cell = VPChatUserItemCell::create(ui::Rect(0, 0, 400, 100));
        cell->setRepresentedObject(info);
        ui::GraphicsContext context;
        // The draw call is handed no context, so this one has to be current while it runs or its
        // operations would not be recorded here.
        ui::GraphicsContext::CurrentScope current(&context);
        cell->drawInteriorWithFrame(frame, cell.get());
        return context.operations();
    }
};

// Each case checks name and role suffix together. Where both flags are set, host wins over
// co-host. The attendee with id 50 gets no suffix although its host flag is set, and so do the id
// 0 and id 1 rows. The separator's name is an empty string, while an id that cannot be resolved
// gives no name at all.
TEST_F(ChatRecipientViewsTest, RowNamesAndRolesFollowTheIdRoleAndHostFlags)
{
    // Only ids 7 and 50 are given names. Ids 8 and 51 stay unknown on purpose, to reach the cases
    // without a name.
    participant(7).info().screenName = "Dana";
    meeting().chatInWebinar().addChattedAttendee(50, "Eve", "eve@x");
    using Text = VMChatListUserInfo::Text;
    struct Case {
        int32_t id, role;
        bool host, coHost;
        Text name, roleSuffix;
    };
    const Case cases[] = {
        { -999, 3, true, false, "", " (host)" },
        { 0, 5, false, false, "All panelists and attendees", std::nullopt },
        { 0, 6, true, false, "All panelists and attendees", std::nullopt },
        { 0, 1, false, false, "Everyone", std::nullopt },
        { 1, 2, true, false, "All panelists", std::nullopt },
        { 50, 4, true, false, "Eve", std::nullopt },
        { 51, 4, false, false, std::nullopt, std::nullopt },
        { 7, 0, true, true, "Dana", " (host)" },
        { 7, 0, false, true, "Dana", " (co-host)" },
        { 7, 3, false, false, "Dana", " (panelist)" },
        { 7, 0, false, false, "Dana", std::nullopt },
        { 8, 0, false, false, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " role " << c.role << " host " << c.host << " co-host " << c.coHost);
        auto info = row(c.id, c.role, c.host, c.coHost);
        EXPECT_EQ(info->userName(), c.name);
        EXPECT_EQ(info->userRole(), c.roleSuffix);
    }
}

TEST_F(ChatRecipientViewsTest, ASeparatorDrawsOnlyItsLine)
{
    // The row is given a host flag and a check mark, which would add a role text and a stroke to
    // an ordinary row. A single operation therefore proves that both are skipped.
    auto separator = row(VMChatListUserInfo::kSeparatorID, 3, true);
    separator->setIsListItemChecked(true);
    const auto ops = drawRow(separator, ui::Rect(10, 5, 200, 25));
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::FillRect);
    // For a row 25 high at y 5 the line sits at ceil(12.5) + 5 - 1 = 17. Rounding up keeps it on a
    // whole unit when the height is odd.
    EXPECT_EQ(ops[0].rect, ui::Rect(10, std::ceil(25 / 2.0) + 5 - 1, 200, 1));
    EXPECT_TRUE(sameColor(ops[0].color, "F0F0F0"));
}

TEST_F(ChatRecipientViewsTest, ALongNameGivesWayToTheWholeRole)
{
    participant(7).info().screenName = std::string(40, 'n').c_str();
    auto host = row(7, 0, true);
    const auto texts = drawnOfKind(drawRow(host, ui::Rect(10, 5, 200, 30)), Kind::DrawText);
    // Room 200 - 44 = 156 at 6.5 a character: " (host)" and "..." leave 91, 14 characters.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, std::string(14, 'n') + "...");
    EXPECT_TRUE(sameColor(texts[0].color, "444444"));
    EXPECT_EQ(texts[1].text, " (host)");
    EXPECT_TRUE(sameColor(texts[1].color, "AAAAAA"));
    // The name starts 24 in from the frame's left edge. With 44 taken off the width in total, 20
    // is left free on the right.
    EXPECT_EQ(texts[0].rect.origin.x, 10 + 24);
    // The row answers this, not the cell, and drawRow keeps no hold on its cell, so the result of
    // the drawing has to be readable from the row afterwards.
    EXPECT_TRUE(host->shouldShowTooltip());

    auto plain = row(7, 0);
    const auto plainTexts = drawnOfKind(drawRow(plain, ui::Rect(10, 5, 200, 30)), Kind::DrawText);
    ASSERT_EQ(plainTexts.size(), 1u);
    EXPECT_EQ(plainTexts[0].text.find("..."), std::string::npos) << "without a role the name is left to the layout's tail cut";
    EXPECT_TRUE(plain->shouldShowTooltip()) << "260 is more than 156 + 10";
}

TEST_F(ChatRecipientViewsTest, ACheckedRowDrawsItsMarkAndAShortRowWantsNoTooltip)
{
    participant(7).info().screenName = "Dana";
    auto dana = row(7, 0);
    // Dana has neither flag and role 0, so no role text is involved. The name is 4 characters, 26
    // wide, far below the room that would call for a tooltip.
    dana->setIsListItemChecked(true);
    const auto ops = drawRow(dana, ui::Rect(0, 0, 200, 30));
    const auto strokes = drawnOfKind(ops, Kind::StrokePath);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].lineWidth, 1.5);
    EXPECT_TRUE(sameColor(strokes[0].color, "444444"));
    // The mark spans x 8 to 16, which keeps it inside the 24 units left free before the name.
    EXPECT_EQ(strokes[0].path->bounds(), ui::Rect(8, 11 + 2, 8, 6));
    EXPECT_FALSE(dana->shouldShowTooltip());
    // An empty rect means no expansion frame is offered. The cell must answer this even with no
    // row set and a null view.
    EXPECT_EQ(VPChatUserItemCell::create()->expansionFrameWithFrame(ui::Rect(0, 0, 9, 9), nullptr), ui::Rect());
}

TEST_F(ChatRecipientViewsTest, ReturnOnTheListSendsItsActionAndGoesOnToTheBase)
{
    // Stands next in the responder chain and counts the keys that the list's base class passes on.
    struct NextResponder final : ui::Responder {
        int keys = 0;
        void keyDown(const ui::Event&) override { ++keys; }
    };
    auto list = VPChatUserOutlineView::create(ui::Rect(0, 0, 200, 200));
    auto next = std::make_shared<NextResponder>();
    list->setNextResponder(next);
    int actions = 0;
    auto target = ui::View::create();
    list->setAction([&](ui::Control&) { ++actions; }, "cellCliecked:");
    list->setTarget(target);
    // The characters are a carriage return whatever the code, so only the key code can tell
    // Return, 36, from the other key.
    const auto key = [](uint16_t code) { return ui::Event::keyEvent(ui::EventType::KeyDown, code, "\r"); };
    list->keyDown(*key(36));
    // Both counters are compared at once: Return must fire the action and still travel up the
    // chain, not be swallowed.
    EXPECT_EQ(std::pair(actions, next->keys), std::pair(1, 1));
    list->keyDown(*key(48));
    EXPECT_EQ(std::pair(actions, next->keys), std::pair(1, 2)) << "other keys only reach the base";
    EXPECT_FALSE(list->acceptsFirstResponder()) << "until told to";
    list->setAcceptFirstReponse(true);
    EXPECT_TRUE(list->acceptsFirstResponder());
}

TEST_F(ChatRecipientViewsTest, TheSearchFieldSendsItsActionToItsDelegateOnEveryChangeAndPostsNoEditingNotice)
{
    struct Watcher final : ui::TextFieldDelegate {
        int begins = 0;
        void controlTextDidBeginEditing(ui::TextField&) override { ++begins; }
    };
    auto window = makeWindow();
    auto field = VMSearchTextField::create(ui::Rect(10, 10, 200, 22));
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront();
    auto watcher = std::make_shared<Watcher>();
    std::vector<std::string> filtered;
    field->setAction([&](ui::Control& sender) { filtered.push_back(static_cast<ui::TextField&>(sender).stringValue()); }, "filter:");
    std::vector<std::string> posted;
    auto* center = base::NotificationCenter::defaultCenter();
    // Observing is limited to this field. The handlers write to a local vector, so the observer
    // must be removed before the test returns.
    for (const char* name : { ui::ControlNotification::TextDidBeginEditing, ui::ControlNotification::TextDidEndEditing })
        center->addObserver(this, name, field.get(), [&posted, name](const base::Notification&) { posted.push_back(name); });

    // This text is kept although no action fires, which is why the first value reported later is
    // "ab" and not "b".
    field->insertText("a");
    EXPECT_TRUE(filtered.empty()) << "no delegate, no action";
    field->setDelegate(watcher);
    field->insertText("b");
    field->insertText("c");
    // Ending the edit must add no third action and post no end notice, as the checks below show.
    field->endEditing(ui::TextMovement::Tab);
    EXPECT_EQ(filtered, (std::vector<std::string> { "ab", "abc" }));
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(watcher->begins, 0);
    center->removeObserver(this);
}

} // namespace
} // namespace confui::test
