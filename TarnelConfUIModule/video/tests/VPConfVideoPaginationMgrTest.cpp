// The video pager: pages of ids, clamping of the page, page-size changes and
// the events its owner hears through the wrapper.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "video/pagination/VPConfVideoPaginationWrapper.h"

namespace {

// Writes down each event as a word in the order it comes, so one comparison checks which events
// were raised, how often and in what order.
struct PagerEventLog final : VPConfVideoPaginationSinkProtocol {
    std::vector<std::string> events;
    void onUserUpdated() override { events.push_back("users"); }
    void onPageCountIndexChanged() override { events.push_back("pages"); }
    void onPageSizeChanged() override { events.push_back("size"); }
};

// Gives 1 up to count, so an id also tells its place in the list; 0 gives an empty list.
std::vector<uint32_t> idsFromOneTo(uint32_t count)
{
    std::vector<uint32_t> ids(count);
    std::iota(ids.begin(), ids.end(), 1u);
    return ids;
}

class VPConfVideoPaginationMgrTest : public ::testing::Test {
protected:
    VPConfVideoPaginationMgr& pager() { return *wrapper.mgr(); }
    std::vector<uint32_t> shown() const
    {
        std::vector<uint32_t> ids;
        wrapper.mgr()->getDisplayingUserIDs(ids);
        return ids;
    }

    // Stands before the wrapper because members are made in the order they are declared, and the
    // wrapper is built from this log.
    std::shared_ptr<PagerEventLog> log = std::make_shared<PagerEventLog>();
    VPConfVideoPaginationWrapper wrapper { log };
};

// Ten ids at four a page make three pages. The last would hold just 9 and 10, so it is filled up
// from the page before and shows 7 to 10. The count of the current page leaves the filling out: 10
// - 2 x 4 = 2.
TEST_F(VPConfVideoPaginationMgrTest, TenIdsInPagesOfFourEndWithAFullLastPage)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    EXPECT_EQ(pager().pageCount(), 3u);
    const std::vector<std::vector<uint32_t>> pages { { 1, 2, 3, 4 }, { 5, 6, 7, 8 }, { 7, 8, 9, 10 } };
    for (int32_t index = 0; index < 3; ++index) {
        pager().setPageIndex(index);
        EXPECT_EQ(shown(), pages[static_cast<size_t>(index)]) << "page " << index;
    }
    EXPECT_EQ(pager().getCurrentPageUserCount(), 2u) << "the last page holds the remainder";
}

// Three pages allow the indexes 0 to 2, so 7 becomes 2 and -3 becomes 0. The parameter is signed
// so that a step below the first page can be asked for.
TEST_F(VPConfVideoPaginationMgrTest, PageIndexIsClampedToThePagesThereAre)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    struct Case {
        int32_t asked;
        uint32_t index;
    };
    for (auto c : { Case { 7, 2 }, Case { -3, 0 }, Case { 1, 1 }, Case { 0, 0 } }) {
        pager().setPageIndex(c.asked);
        EXPECT_EQ(pager().pageIndex(), c.index) << c.asked;
    }
}

// The events are compared in order: the users change first, then the pages. The log is emptied
// before each move so that only that move is judged.
TEST_F(VPConfVideoPaginationMgrTest, MovingThePageRaisesUsersThenPages)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    log->events.clear();
    pager().setPageIndex(1);
    EXPECT_EQ(log->events, (std::vector<std::string> { "users", "pages" }));
    log->events.clear();
    pager().setPageIndex(1);
    EXPECT_TRUE(log->events.empty()) << "the same page raises nothing";
}

// Ten ids give 2 pages of six, 5 pages of two and 1 page of ten. The index goes from 2 to 1, stays
// at 1, and then drops to 0. The first change raises the size event alone, although the page count
// and the index change with it.
TEST_F(VPConfVideoPaginationMgrTest, GrowingThePageSizeStepsBackAndStaysWithinThePages)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    pager().setPageIndex(2);
    log->events.clear();
    EXPECT_TRUE(pager().setPageSize(6));
    EXPECT_EQ(pager().pageCount(), 2u);
    EXPECT_EQ(pager().pageIndex(), 1u);
    EXPECT_EQ(log->events, (std::vector<std::string> { "size" }));

    EXPECT_TRUE(pager().setPageSize(2));
    EXPECT_EQ(pager().pageCount(), 5u);
    EXPECT_EQ(pager().pageIndex(), 1u) << "a smaller page size leaves the index";

    EXPECT_TRUE(pager().setPageSize(10));
    EXPECT_EQ(pager().pageIndex(), 0u) << "an index beyond the only page becomes the last page";
}

// Four is the page size the pager starts with, so asking for it is no change. A refused size
// returns false, keeps the old one and raises nothing.
TEST_F(VPConfVideoPaginationMgrTest, ZeroOrThePresentPageSizeIsRefusedSilently)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    log->events.clear();
    EXPECT_FALSE(pager().setPageSize(0));
    EXPECT_FALSE(pager().setPageSize(4));
    EXPECT_EQ(pager().pageSize(), 4u);
    EXPECT_TRUE(log->events.empty());
}

// At four a page, 6 and 7 ids both need two pages, 9 need three, and going from 0 to 3 makes the
// first page. When both events come, pages goes before users, the reverse of the order when the
// page is moved.
TEST_F(VPConfVideoPaginationMgrTest, NewListsRaisePagesOnlyWhenThePageCountChanges)
{
    struct Case {
        uint32_t before;
        uint32_t after;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        { 6, 7, { "users" } },
        { 6, 9, { "pages", "users" } },
        { 0, 3, { "pages", "users" } },
    };
    for (const auto& c : cases) {
        wrapper.setUserIDs(idsFromOneTo(c.before));
        log->events.clear();
        wrapper.setUserIDs(idsFromOneTo(c.after));
        EXPECT_EQ(log->events, c.events) << c.before << " -> " << c.after;
    }
}

// Going from 10 to 5 ids leaves two pages, so index 2 falls to 1. The four events are the pair of
// a page move, users then pages, followed by the pair of a new list, pages then users. The last
// page is filled up from 5 alone to 2 to 5.
TEST_F(VPConfVideoPaginationMgrTest, ShrinkingListPullsTheCurrentPageBack)
{
    wrapper.setUserIDs(idsFromOneTo(10));
    pager().setPageIndex(2);
    log->events.clear();
    wrapper.setUserIDs(idsFromOneTo(5));
    EXPECT_EQ(pager().pageIndex(), 1u);
    EXPECT_EQ(log->events, (std::vector<std::string> { "users", "pages", "pages", "users" }));
    EXPECT_EQ(shown(), (std::vector<uint32_t> { 2, 3, 4, 5 }));
}

// Four ids fill exactly one page. Asking for index 1 is clamped back to 0, which is where the
// pager already stands, so no event comes.
TEST_F(VPConfVideoPaginationMgrTest, OnePageCannotScrollEitherWay)
{
    wrapper.setUserIDs(idsFromOneTo(4));
    log->events.clear();
    EXPECT_FALSE(pager().needScrollPageRight());
    EXPECT_FALSE(pager().needScrollPageLeft());
    pager().setPageIndex(static_cast<int32_t>(pager().pageIndex()) + 1);
    EXPECT_EQ(pager().pageIndex(), 0u);
    EXPECT_TRUE(log->events.empty());
}

// With no ids the index is 0 although there is no page 0, so callers have to look at pageCount()
// before they take the index for a real page.
TEST_F(VPConfVideoPaginationMgrTest, EmptyListHasNoPagesAndShowsNothing)
{
    wrapper.setUserIDs({});
    EXPECT_EQ(pager().pageCount(), 0u);
    EXPECT_EQ(pager().pageIndex(), 0u);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(pager().needScrollPageLeft());
    EXPECT_FALSE(pager().needScrollPageRight());
}

// The log is let go before the list is set, so the events of both calls have no listener. The
// pager itself must go on working: nine ids make three pages, and index 1 is reached.
TEST_F(VPConfVideoPaginationMgrTest, GoneOwnerHearsNothing)
{
    log.reset();
    wrapper.setUserIDs(idsFromOneTo(9));
    pager().setPageIndex(1);
    EXPECT_EQ(pager().pageIndex(), 1u);
}

} // namespace
