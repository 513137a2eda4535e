// The invite view: cards and tokens, filtering with the asynchronous
// search, the token rows, presence of the visible cards and the round
// status image.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"

#include "ContactEventsTestSupport.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMMouseDetectBox.h"
#include "chatlists/VMTokenView.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMInviteView.h"
#include "messaging/invite/VMInviteContentCollectionView.h"
#include "messaging/invite/VMInviteStatusImageView.h"
#include "ui/ClipView.h"
#include "ui/ImageView.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// The invite window (built by a later issue) as the view's delegate.
class RecordingInviteOwner final : public VMInviteViewDelegate {
public:
    void iniviteViewSelectionDidChanged(VMInviteView&) override { ++selectionChanges; }
    // The answer decides whether typing also starts an asynchronous search, so a test can switch
    // that by setting advance.
    bool inviteViewShouldAdvanceFilterWithKey(VMInviteView&, const std::string&) override { return advance; }
    std::optional<Entries> inviteViewFilteredResultWithKey(VMInviteView&, const std::string& key) override
    {
        Entries found;
        for (const auto& entry : local) {
            // A backwards search limited to position 0 can only match at the start, which makes
            // this a case-sensitive prefix test: "An" finds Ann, but "ab" does not find Abby.
            if (entry.objectAs<VMBuddyAdapter>()->title().rfind(key, 0) == 0)
                found.push_back(entry);
        }
        return found;
    }
    void inviteViewAdvanceFilterWithKey(VMInviteView&, const std::string& key, CompleteHandler handler) override
    {
        // The handler is stored and not run, so a test decides when an answer arrives, in what
        // order, and with which key.
        searches.emplace_back(key, std::move(handler));
    }
    void inviteViewCanclePreviousAdvanceFiltering(VMInviteView&) override { ++cancelled; }

    // With this off and local empty, typing any key gives an empty grid at once.
    bool advance { false };
    Entries local;
    std::vector<std::pair<std::string, CompleteHandler>> searches;
    int selectionChanges { 0 };
    int cancelled { 0 };
};

class VMInviteViewTest : public ContactEventsTest {
protected:
    void SetUp() override
    {
        ContactEventsTest::SetUp();
        view = VMInviteView::initWithFrame(ui::Rect(0, 0, 400, 300), 0);
        // The fixture holds the owner for the whole test, so the delegate stays alive however the
        // view refers to it.
        view->setDelegate(owner);
    }
    base::Value entry(const char* jid, const char* name)
    {
        // The contact has to exist first, because the facade looks the record up by its JID.
        contact(jid, name);
        return base::Value(facade().getBuddyByJID(std::string(jid)));
    }
    VMTokenView& tokens() { return *view->tokenView(); }
    // Types the text into the token field's input, in place of what it holds.
    void type(const std::string& text)
    {
        auto input = tokens().textField();
        // Selecting everything makes the next edit replace the old text. An empty string is typed
        // as a backspace over that selection, and other text goes in as one insertion, so each
        // call gives a single change of key.
        input->selectText();
        if (text.empty())
            input->deleteBackward();
        else
            input->insertText(text);
    }
    std::shared_ptr<VMInviteContentCollectionViewItem> card(long index) { return view->collectionView()->cardAtIndex(index); }
    // The click goes through the card's mouse box, so the whole path from card to token is
    // exercised and not just the view's callback.
    void click(long index) { card(index)->box()->performClick(); }
    std::vector<std::string> tokenIDs()
    {
        std::vector<std::string> ids;
        // The ids are read from the view's selected objects, in token order, and not from the
        // cards, so a test can tell the two apart when they disagree.
        for (const auto& value : view->selectedObjects())
            ids.push_back(value.objectAs<VMBuddyAdapter>()->identifier());
        return ids;
    }
    std::vector<std::string> gridIDs()
    {
        std::vector<std::string> ids;
        for (long i = 0; i < view->collectionView()->numberOfItems(); ++i)
            ids.push_back(card(i)->identifier());
        return ids;
    }

    // A member initializer runs before SetUp, so the owner is ready when the view asks for its
    // delegate.
    std::shared_ptr<RecordingInviteOwner> owner = std::make_shared<RecordingInviteOwner>();
    std::shared_ptr<VMInviteView> view;
};

TEST_F(VMInviteViewTest, TheLayoutFollowsTheFrameAndTheType)
{
    // The token field starts one row high: 37 points, and the border's 2.
    EXPECT_EQ(view->tokenScrollview()->frame(), ui::Rect(15, 300 - 15 - 39, 370, 39));
    // The grid gets the height left below the token field: 300 - 24 - 39 = 237. The field starts
    // at 300 - 15 - 39 = 246, which leaves 9 points between them.
    EXPECT_EQ(view->collectionScrollview()->frame(), ui::Rect(10, 0, 390, 300 - 24 - 39));
    EXPECT_EQ(view->tokenScrollview()->borderType(), ui::BorderType::GrooveBorder);
    EXPECT_DOUBLE_EQ(view->contentItemWidth(), 340);
    EXPECT_EQ(view->collectionView()->minItemSize(), ui::Size(340, 64));
    // Type 1 halves the item width of type 0, from 340 to 170 in the same frame.
    auto narrow = VMInviteView::initWithFrame(ui::Rect(0, 0, 400, 300), 1);
    EXPECT_DOUBLE_EQ(narrow->contentItemWidth(), 170);
    ASSERT_NE(narrow->tokenView(), nullptr);
    EXPECT_EQ(narrow->tokenView()->enclosingScrollView(), narrow->tokenScrollview());
    // The delegate is a pointer to the base class, whose address may differ from the view's own,
    // so the view is cast before the two are compared.
    EXPECT_EQ(narrow->tokenView()->delegate().get(), static_cast<VMTokenViewDelegate*>(narrow.get()));
    // A type that is not known gives a width of 0 and must not fail.
    EXPECT_EQ(VMInviteView::initWithFrame(ui::Rect(0, 0, 400, 300), 7)->contentItemWidth(), 0);
}

TEST_F(VMInviteViewTest, ClickingACardAddsItsTokenAndClickingATokensCardRemovesIt)
{
    view->setContent(VMInviteView::Entries { entry("a@x", "Ann"), entry("b@x", "Bob") });
    // The click lands on the second card, so a token for the wrong index would show up as a@x.
    click(1);
    EXPECT_EQ(tokenIDs(), std::vector<std::string> { "b@x" });
    EXPECT_TRUE(card(1)->isSelected());
    // The card shows selected again, yet its token goes: a token always goes.
    card(1)->setSelected(true);
    view->collectionViewItemSelectionDidChanged(*card(1));
    EXPECT_TRUE(tokenIDs().empty());
    EXPECT_TRUE(tokens().arrangedItems().empty()) << "the token view was laid out again";
    // The count covers the whole test, the first click included.
    EXPECT_EQ(owner->selectionChanges, 3);
}

TEST_F(VMInviteViewTest, RemovingATokenDeselectsItsCardAndNewCardsStartAsTheTokensSay)
{
    // One value stands for both the card and the token, so the view can match them.
    const auto ann = entry("a@x", "Ann");
    view->setContent(VMInviteView::Entries { ann, entry("b@x", "Bob") });
    click(0);
    // The token is taken out of the list by hand and the view is told afterwards, so what is
    // tested is only that the card follows.
    tokens().arrangedObjects().clear();
    view->tokenViewRemoveItemWithRepresentedObject(tokens(), ann);
    EXPECT_FALSE(card(0)->isSelected());
    // The token goes back without the view being told. The card made later can therefore learn of
    // it only from the tokens.
    tokens().arrangedObjects().push_back(ann);
    // Nothing local matches yet, so the grid is emptied and the old card goes with it. The next
    // key brings Ann back on a card that nobody has clicked.
    type("A");
    ASSERT_EQ(gridIDs(), std::vector<std::string> {});
    owner->local = { ann };
    type("An");
    ASSERT_EQ(gridIDs(), std::vector<std::string> { "a@x" });
    EXPECT_TRUE(card(0)->isSelected());
}

TEST_F(VMInviteViewTest, ANilContentShowsAnEmptyGridWithoutTokens)
{
    view->setContent(VMInviteView::Entries { entry("a@x", "Ann") });
    click(0);
    // Text left in the field lets the last check show that clearing the content also clears what
    // was typed.
    tokens().textField()->setStringValue("An");
    // Having no content at all must empty the grid, the tokens and the text, and not keep the
    // earlier entries.
    view->setContent(std::nullopt);
    EXPECT_EQ(view->collectionView()->numberOfItems(), 0);
    EXPECT_TRUE(view->selectedObjects().empty());
    EXPECT_EQ(tokens().textField()->stringValue(), "");
}

TEST_F(VMInviteViewTest, SearchResultsForAnOlderKeyAreDroppedAndMergedOnesAreNotRepeated)
{
    const auto ann = entry("a@x", "Abby");
    const auto abe = entry("b@x", "Abe");
    const auto abc = entry("c@x", "Abc");
    owner->local = { ann };
    owner->advance = true;
    type("ab");
    type("abc");
    // The assertion guards the indexing below; each typed key must have started one search.
    ASSERT_EQ(owner->searches.size(), 2u);
    // The field says "abc" by now, so an answer for "ab" must not bring Abe into the grid.
    owner->searches[0].second(VMInviteView::Entries { abe }, "ab");
    EXPECT_EQ(gridIDs(), std::vector<std::string> {}) << "nothing local begins with \"abc\"";
    // Abc comes twice in one answer but gets one card, and Abe follows in the order of the answer.
    owner->searches[1].second(VMInviteView::Entries { abc, abc, abe }, "abc");
    EXPECT_EQ(gridIDs(), (std::vector<std::string> { "c@x", "b@x" }));
    // The same contacts in reverse add no cards and do not reorder those already shown.
    owner->searches[1].second(VMInviteView::Entries { abe, abc }, "abc");
    EXPECT_EQ(gridIDs(), (std::vector<std::string> { "c@x", "b@x" }));
    // The subscription names the cards in grid order, each once.
    EXPECT_EQ(calls().last(&Messenger::SubscribeContactsPresence_V2).arguments,
              std::tuple(std::vector<QorString> { "c@x", "b@x" }, 1));
}

TEST_F(VMInviteViewTest, AResultArrivingAfterTheSearchWasDroppedIsIgnored)
{
    view->setContent(VMInviteView::Entries { entry("a@x", "Ann") });
    owner->advance = true;
    type("x");
    // With the search switched off, clearing the text starts no second one, so the stored handler
    // is the only one left.
    owner->advance = false;
    type("");
    // The owner is not asked to cancel, so its answer can still come in and the view itself has to
    // ignore it.
    EXPECT_EQ(owner->cancelled, 0);
    // The key matches the search that was made, but the field is empty again, so Xena must not
    // join the full content.
    owner->searches[0].second(VMInviteView::Entries { entry("x@x", "Xena") }, "x");
    EXPECT_EQ(gridIDs(), std::vector<std::string> { "a@x" });
}

TEST_F(VMInviteViewTest, TheTokenFieldGrowsWithItsRowsUpToThreeAndShrinksBack)
{
    // Fills the token field with contacts until it has that many rows.
    int added = 0;
    // The limit of 100 ends the loop if the rows never grow. A failed ASSERT leaves only the
    // lambda, so the checks after the call still run.
    auto fillTo = [&](uint64_t rows) {
        while (tokens().rows() < rows && added < 100) {
            const std::string jid = "t" + std::to_string(added++) + "@x";
            tokens().arrangedObjects().push_back(entry(jid.c_str(), "Somebody with a long name"));
            // Adding to the list does not lay the tokens out; reflect does, and the row count is
            // read after it.
            tokens().reflect();
        }
        ASSERT_EQ(tokens().rows(), rows);
    };
    fillTo(2);
    // Two rows: 25 + 27 + 10 points of tokens, and 4 around them.
    EXPECT_EQ(view->tokenScrollview()->frame(), ui::Rect(15, 300 - 15 - 66, 370, 66));
    // The grid gives up exactly what the field takes: 300 - 24 - 66 = 210 points, down from 237
    // with one row.
    EXPECT_EQ(view->collectionScrollview()->frame(), ui::Rect(10, 0, 390, 300 - 24 - 66));
    // The tokens do fill four rows, as the lambda asserts, but the frame stops at the height of
    // three.
    fillTo(4);
    // Three rows at most: 25 + 52 + 10, and 4.
    EXPECT_EQ(view->tokenScrollview()->frame(), ui::Rect(15, 300 - 15 - 91, 370, 91));
    tokens().arrangedObjects().clear();
    tokens().reflect();
    // Once emptied, the field settles at 41 points and not at the 39 it has in a new view.
    EXPECT_EQ(view->tokenScrollview()->frame(), ui::Rect(15, 300 - 15 - 41, 370, 41));
    EXPECT_EQ(view->collectionScrollview()->frame(), ui::Rect(10, 0, 390, 300 - 24 - 41));
}

TEST_F(VMInviteViewTest, ScrollingSubscribesTheVisibleCardsHalfASecondAfterTheLastScroll)
{
    VMInviteView::Entries entries;
    // Twelve cards at least 64 points high need 768 points or more, far above the 237 the grid
    // shows, so there is room to scroll.
    for (int i = 0; i < 12; ++i) {
        const std::string jid = "p" + std::to_string(i) + "@x";
        entries.push_back(entry(jid.c_str(), jid.c_str()));
    }
    view->setContent(entries);
    // This is read after the content is set, so any subscription made for the first cards is not
    // counted as caused by scrolling.
    const size_t before = calls().calls(&Messenger::SubscribeContactsPresence_V2).size();
    auto clip = view->collectionScrollview()->contentView();
    clip->scrollToPoint({ 0, 200 });
    advance(0.3);
    clip->scrollToPoint({ 0, 400 });
    // That is 0.79 seconds after the first scroll but only 0.49 after the second, so a silent view
    // shows that the second scroll restarted the wait. The next step brings it to 0.51.
    advance(0.49);
    EXPECT_EQ(calls().calls(&Messenger::SubscribeContactsPresence_V2).size(), before);
    advance(0.02);
    ASSERT_EQ(calls().calls(&Messenger::SubscribeContactsPresence_V2).size(), before + 1);
    const auto shown = std::get<0>(calls().last(&Messenger::SubscribeContactsPresence_V2).arguments);
    // The list is checked before front is called on it.
    ASSERT_FALSE(shown.empty());
    // Only the first id is compared, so the test does not depend on how many cards fit in the
    // window.
    EXPECT_NE(shown.front(), QorString("p0@x")) << "the first cards scrolled out of sight";
    EXPECT_EQ(std::get<1>(calls().last(&Messenger::SubscribeContactsPresence_V2).arguments), 1);
}

TEST_F(VMInviteViewTest, ACardShowsThePresenceItIsGiven)
{
    contact("m@x", "Mobile").setAnswer(&IVelaBuddy::GetPresence, 3);
    view->setContent(VMInviteView::Entries { base::Value(facade().getBuddyByJID(std::string("m@x"))) });
    struct Case {
        int64_t presence;
        bool desktop;
        const char* image;
    };
    // Presence 2 and 4 share the busy image, with the desktop flag set differently for each.
    const Case cases[] = {
        { 3, false, "MobileInList" },
        { 1, true, "presence_away" },
        { 2, true, "busyMyPresence" },
        { 4, false, "busyMyPresence" },
    };
    // A card shows a small copy of the named image: the same pixels.
    const auto shows = [](const ui::ImageRef& image, const char* name) {
        const ui::ImageRef named = VPBundleHelper::getImageByName(name);
        // A missing image on either side counts as not shown, so nothing is dereferenced when a
        // name cannot be found.
        return image && named && image->PNGRepresentation() == named->PNGRepresentation();
    };
    for (const Case& c : cases) {
        card(0)->updateState(c.presence, c.desktop);
        EXPECT_TRUE(shows(card(0)->imageView()->image(), c.image)) << c.presence << " shows " << c.image;
    }
    // This rules out the mobile image for presence 0 and leaves open what is shown in its place.
    card(0)->updateState(0, true);
    EXPECT_FALSE(shows(card(0)->imageView()->image(), "MobileInList"));
}

TEST_F(VMInviteViewTest, ProcessingHidesTheListsBehindASpinner)
{
    view->setProcessing(true);
    // The indicator is asserted first because the lines below dereference it.
    ASSERT_NE(view->indicator(), nullptr);
    EXPECT_TRUE(view->indicator()->isAnimating());
    EXPECT_TRUE(view->collectionScrollview()->isHidden());
    EXPECT_TRUE(view->tokenScrollview()->isHidden());
    // The last subview is drawn on top, so the spinner has to be at the end.
    EXPECT_EQ(view->subviews().back(), view->indicator());
    view->setProcessing(false);
    EXPECT_FALSE(view->indicator()->isAnimating());
    EXPECT_FALSE(view->collectionScrollview()->isHidden());
}

TEST_F(VMInviteViewTest, TheStatusImageIsMaskedToACircle)
{
    auto status = VMInviteStatusImageView::create(ui::Rect(36, 7, 12, 12));
    ASSERT_NE(status->layer(), nullptr);
    ASSERT_NE(status->maskPath(), nullptr);
    ASSERT_TRUE(status->maskPath()->shape().has_value());
    EXPECT_EQ(status->maskPath()->shape()->kind, ui::BezierPath::ShapeKind::Oval);
    // The mask is in the view's own coordinates, so the origin 36, 7 plays no part. It is inset by
    // half a point on each side, which turns 12 by 12 into 11 by 11 at 0.5, 0.5.
    EXPECT_EQ(status->maskPath()->shape()->rect, ui::Rect(0.5, 0.5, 11, 11));
}

} // namespace
} // namespace ptui::test
