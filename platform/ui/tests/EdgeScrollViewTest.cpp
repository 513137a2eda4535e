#include "ui/EdgeScrollView.h"

#include <vector>

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class FlippedDocument final : public View {
public:
    static std::shared_ptr<FlippedDocument> create(const Rect& frame)
    {
        return std::shared_ptr<FlippedDocument>(new FlippedDocument(frame));
    }
    bool isFlipped() const override { return true; }

private:
    using View::View;
};

class EdgeScrollViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow({ 0, 0, 200, 100 });
        scrollView = EdgeScrollView::create({ 0, 0, 200, 100 });
        window->contentView()->addSubview(scrollView);
        scrollView->setEdgeHandler([this](ScrollEdge edge) { edges.push_back(edge); });
        window->makeKeyAndOrderFront();
    }
    double top() const { return scrollView->documentVisibleRect().minY(); }

    WindowRef window;
    EdgeScrollViewRef scrollView;
    std::vector<ScrollEdge> edges;
};

// Wheels (three lines each, 30 points) over a 1000-point document: past an
// edge the handler hears of it and nothing moves; elsewhere the document
// scrolls, up to the edge and no further.
TEST_F(EdgeScrollViewTest, WheelsPastAnEdgeAreReportedInsteadOfScrolling)
{
    scrollView->setDocumentView(FlippedDocument::create({ 0, 0, 200, 1000 }));
    struct Case {
        double startY;
        double deltaY;
        double endY;
        std::vector<ScrollEdge> reported;
    };
    const Case cases[] = {
        { 0, 3, 0, { ScrollEdge::Top } },
        { 0, -3, 30, {} },
        { 10, 3, 0, {} }, // the last points up to the top still scroll
        { 900, -3, 900, { ScrollEdge::Bottom } },
        { 880, -3, 900, {} },
        { 450, 3, 420, {} },
        { 0, 0, 0, {} },
    };
    for (const auto& c : cases) {
        edges.clear();
        scrollView->contentView()->scrollToPoint({ 0, c.startY });
        sendScroll(window, { 50, 50 }, 0, c.deltaY);
        EXPECT_DOUBLE_EQ(top(), c.endY) << c.startY << " " << c.deltaY;
        EXPECT_EQ(edges, c.reported) << c.startY << " " << c.deltaY;
    }
}

// A document shorter than the view is at both edges; without a handler or a
// document the wheel is an ordinary one.
TEST_F(EdgeScrollViewTest, ShortDocumentsAndViewsWithoutAHandler)
{
    EXPECT_EQ(scrollView->edgePassedBy(3), std::nullopt); // no document yet
    scrollView->setDocumentView(FlippedDocument::create({ 0, 0, 200, 40 }));
    EXPECT_EQ(scrollView->edgePassedBy(3), ScrollEdge::Top);
    EXPECT_EQ(scrollView->edgePassedBy(-0.5), ScrollEdge::Bottom);

    scrollView->setDocumentView(FlippedDocument::create({ 0, 0, 200, 1000 }));
    scrollView->setEdgeHandler(nullptr);
    sendScroll(window, { 50, 50 }, 0, 3);
    sendScroll(window, { 50, 50 }, 0, -3);
    EXPECT_DOUBLE_EQ(top(), 30);
    EXPECT_TRUE(edges.empty());
}

} // namespace
} // namespace ui
