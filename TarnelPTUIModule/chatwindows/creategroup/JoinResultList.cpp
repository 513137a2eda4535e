/*
 * Shows the results of joining groups as one scrolling list, successful rows above failed ones,
 * each kind under a header that stays hidden until its first row arrives. Rows come in one at a
 * time through relayoutJoinResultWithView(), which places them by their success state and then
 * fits the content's height. m_joinResultArray keeps the rows in screen order, successes first,
 * and new positions are worked out from the frames of the rows already in it. cleanJoinResult()
 * empties the list for the next round.
 */
#include "chatwindows/creategroup/JoinResultList.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "chatwindows/creategroup/VMPublicRoomView.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace chatwindows {

namespace {

// The results' content: rows are placed from the top down.
class JoinResultContentView final : public ui::View {
public:
    explicit JoinResultContentView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
    // Since y grows downwards, a row's maxY() is its lower edge, where the next row begins.
    bool isFlipped() const override { return true; }
};

std::shared_ptr<ui::TextField> joinHeader(const char* text, double width)
{
    auto header = ui::TextField::labelWithString(VPBundleHelper::localizedString(text));
    header->setFont(ui::Font::boldSystemFontOfSize(13));
    header->setTextColor(ui::Color::colorWithCalibratedWhite(0.2, 1));
    header->setFrame(ui::Rect(0, 0, width, JoinResultList::kHeaderHeight));
    header->setHidden(true);
    return header;
}

} // namespace

JoinResultList::JoinResultList(const ui::Rect& frame)
{
    m_scrollView = ui::ScrollView::create(frame);
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setDrawsBackground(false);
    m_joinResultView = std::make_shared<JoinResultContentView>(ui::Rect(0, 0, frame.size.width, frame.size.height));
    m_joinSuccessView = joinHeader("You have successfully joined groups:", frame.size.width);
    m_joinFailedView = joinHeader("Join Failed", frame.size.width);
    m_joinResultView->addSubview(m_joinSuccessView);
    m_joinResultView->addSubview(m_joinFailedView);
    m_scrollView->setDocumentView(m_joinResultView);
}

double JoinResultList::width() const { return m_joinResultView->frame().size.width; }

// Only places and attaches the row; the callers put it into m_joinResultArray themselves.
void JoinResultList::add(const std::shared_ptr<VMPublicRoomView>& row, double y)
{
    row->setFrame(ui::Rect(0, y, width(), VMPublicRoomView::kRowHeight));
    m_joinResultView->addSubview(row);
}

void JoinResultList::relayoutJoinResultWithView(const std::shared_ptr<VMPublicRoomView>& row)
{
    if (!row)
        return;
    if (row->isSuccess())
        placeSuccess(row);
    else
        placeFailure(row);
    fitContent();
}

// Above the first failed row, which moves down with every row after it.
void JoinResultList::placeSuccess(const std::shared_ptr<VMPublicRoomView>& row)
{
    auto firstFailed = std::ranges::find_if(m_joinResultArray, [](const auto& kept) { return !kept->isSuccess(); });
    double y = 0;
    // Read before add() sets the row to kRowHeight, so the row has to arrive with that height for
    // the failed rows to move by the right amount.
    double shift = row->frame().size.height;
    if (m_joinSuccessView->isHidden()) {
        m_joinSuccessView->setFrameOrigin(ui::Point(0, 0));
        m_joinSuccessView->setHidden(false);
        y = m_joinSuccessView->frame().size.height;
        // The first success also needs room for its header: with a 20-point header and a 40-point
        // row, the failed part moves down by 60.
        shift += y;
    } else if (firstFailed != m_joinResultArray.begin()) {
        // The row before the first failure is the last success; this also holds when there is no
        // failure and firstFailed is the end.
        y = (*(firstFailed - 1))->frame().maxY();
    }
    if (firstFailed == m_joinResultArray.end()) {
        add(row, y);
        m_joinResultArray.push_back(row);
        return;
    }
    for (auto it = firstFailed; it != m_joinResultArray.end(); ++it)
        (*it)->setFrameOrigin(ui::Point(0, (*it)->frame().origin.y + shift));
    if (!m_joinFailedView->isHidden())
        m_joinFailedView->setFrameOrigin(ui::Point(0, m_joinFailedView->frame().origin.y + shift));
    add(row, y);
    // Comes last because inserting invalidates the iterator used above.
    m_joinResultArray.insert(firstFailed, row);
}

void JoinResultList::placeFailure(const std::shared_ptr<VMPublicRoomView>& row)
{
    if (m_joinResultArray.empty()) {
        m_joinFailedView->setFrameOrigin(ui::Point(0, 0));
        m_joinFailedView->setHidden(false);
        add(row, m_joinFailedView->frame().size.height);
    } else {
        double y = m_joinResultArray.back()->frame().maxY();
        // Failures are kept at the end, so a successful last row means this is the first failure
        // and its header has to be shown.
        if (m_joinResultArray.back()->isSuccess()) {
            m_joinFailedView->setFrameOrigin(ui::Point(0, y + kFailedGap));
            m_joinFailedView->setHidden(false);
            y = m_joinFailedView->frame().maxY();
        }
        add(row, y);
    }
    m_joinResultArray.push_back(row);
}

void JoinResultList::fitContent()
{
    // The last row in the array is also the lowest on screen, so its lower edge gives the height.
    const double height = m_joinResultArray.empty() ? 0 : m_joinResultArray.back()->frame().maxY() + 1;
    m_joinResultView->setFrame(ui::Rect(0, 0, width(), height));
    if (height > m_scrollView->contentView()->frame().size.height)
        m_scrollView->reflectScrolledClipView(*m_scrollView->contentView());
}

void JoinResultList::cleanJoinResult()
{
    for (const auto& row : m_joinResultArray)
        row->removeFromSuperview();
    m_joinResultArray.clear();
    // The headers keep their old positions; they are placed anew when they are next shown.
    m_joinSuccessView->setHidden(true);
    m_joinFailedView->setHidden(true);
}

} // namespace chatwindows
