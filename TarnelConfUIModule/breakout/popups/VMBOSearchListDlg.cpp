/*
 * Manages the search field, the list view and the delayed filling that the searchable pop-ups
 * share. A showing starts with reCreateListView, which clears all that the last one left, so it
 * must come before takeFirstBatch or the waiting entries are lost. The search field's visibility
 * and the height are settled next, and place then positions the window at that height. Batches and
 * repeated searches run on the main run loop, and m_delayArray tells a search whether entries are
 * still to come.
 */
#include "breakout/popups/VMBOSearchListDlg.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "base/RunLoop.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/BOArrowPopup.h"
#include "ui/BindAction.h"
#include "ui/View.h"

namespace {

constexpr const char* kSearchListSearchKey = "onSearch";
// At the full height of 600 the field's top edge is at 570 + 24 = 594, 6 points below the window's
// top.
const ui::Rect kSearchListField(12, 570, 206, 24);
constexpr double kSearchListX = 0.5;
constexpr double kSearchListY = 6;

} // namespace

VMBOSearchListDlg::VMBOSearchListDlg(double batchDelay, const char* batchKey)
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, kHeight))
    , m_batchDelay(batchDelay)
    , m_batchKey(batchKey)
{
    setLevel(VMUtil::getFloatingWindowLevel());
}

VMBOSearchListDlg::~VMBOSearchListDlg()
{
    // The scheduled lambdas capture a raw `this`, so none may stay queued once the dialog is gone.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
}

void VMBOSearchListDlg::init()
{
    installBackgroundView();
    m_searchField = ui::SearchField::create(kSearchListField);
    m_searchField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    ui::bindAction(m_searchField, self<VMBOSearchListDlg>(), &VMBOSearchListDlg::onSearch, "onSearch");
    backgroundView()->addSubviewBelowBorder(m_searchField);
}

void VMBOSearchListDlg::cleanUp()
{
    removeNSScrollViewMirrorViewFromNSWindow(*this);
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
    m_searchField->setStringValue("");
    m_delayArray.clear();
    if (m_listView) {
        m_listView->setHidden(true);
        m_listView->removeFromSuperview();
        m_listView.reset();
    }
}

void VMBOSearchListDlg::reCreateListView()
{
    cleanUp();
    const double height = frame().size.height - kMarginsWithSearch;
    m_listView = VMListView::create(ui::Rect(kSearchListX, kSearchListY, kListWidth, height));
    m_listView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    backgroundView()->addSubviewBelowBorder(m_listView);
}

void VMBOSearchListDlg::sizeToFit()
{
    if (!m_listView)
        return;
    const double left = bopopup::boxLeft(*this);
    const double margins = m_searchField->isHidden() ? kMarginsWithoutSearch : kMarginsWithSearch;
    m_listView->setFrame(ui::Rect(left + kSearchListX, kSearchListY, kListWidth, frame().size.height - margins));
    const ui::Rect field = m_searchField->frame();
    // Keeps the field's distance from the top: at a height of 300 it starts at 300 - (600 - 570) =
    // 270. The list with its margin of 42 then ends at 6 + 258 = 264, leaving 6 points between
    // them.
    m_searchField->setFrame(ui::Rect(left + kSearchListField.origin.x, frame().size.height - (kHeight - kSearchListField.origin.y),
                                     field.size.width, field.size.height));
}

void VMBOSearchListDlg::setContentHeight(double content, const ui::Rect& mainFrame)
{
    ui::Rect placed = frame();
    // Content of 900 in a main window 700 high gives 700. The origin stays as it is until place
    // moves the window.
    placed.size.height = std::min(content, mainFrame.size.height);
    setFrame(placed, false);
    sizeToFit();
}

void VMBOSearchListDlg::place(const ui::Point& tip, float buttonLength, const ui::Rect& mainFrame)
{
    bopopup::placeArrowPopup(*this, tip, buttonLength, mainFrame, frame().size.height);
    sizeToFit();
}

double VMBOSearchListDlg::showSearchFieldForRowCount(size_t rows)
{
    // 7 rows hide the field and answer 12; 8 rows show it and answer 42.
    const bool show = rows >= kSearchFieldFrom;
    m_searchField->setHidden(!show);
    return show ? kMarginsWithSearch : kMarginsWithoutSearch;
}

bool VMBOSearchListDlg::beginReport()
{
    if (m_reported)
        return false;
    m_reported = true;
    return true;
}

VMBOSearchListDlg::Entries VMBOSearchListDlg::takeFirstBatch(const Entries& entries)
{
    if (entries.size() < kBatchThreshold)
        return entries;
    // Of 500 entries 100 are returned now and 400 wait; 200 entries or fewer never reach this
    // point.
    m_delayArray.assign(entries.begin() + kBatchSize, entries.end());
    if (auto* loop = base::RunLoop::main())
        loop->performAfterDelay(weak_from_this(), m_batchKey, base::Value(), m_batchDelay, [this] { delayAddItem(); });
    return Entries(entries.begin(), entries.begin() + kBatchSize);
}

void VMBOSearchListDlg::delayAddItem()
{
    Entries batch;
    // 400 waiting entries go as 100, 100, 100 and 100. A rest of 150 goes in one piece, while 151
    // splits into 100 and 51.
    if (m_delayArray.size() < kLastBatchLimit) {
        batch = std::move(m_delayArray);
        // A moved-from vector has no guaranteed content, and onSearch relies on this one being
        // empty when the list is complete.
        m_delayArray.clear();
    } else {
        batch.assign(m_delayArray.begin(), m_delayArray.begin() + kBatchSize);
        m_delayArray.erase(m_delayArray.begin(), m_delayArray.begin() + kBatchSize);
        if (auto* loop = base::RunLoop::main())
            loop->performAfterDelay(weak_from_this(), m_batchKey, base::Value(), m_batchDelay, [this] { delayAddItem(); });
    }
    addDelayedEntries(batch);
}

// A search typed while batches arrive asks again shortly; only the latest
// request waits, and it runs once the list is complete.
void VMBOSearchListDlg::onSearch()
{
    auto* loop = base::RunLoop::main();
    if (loop)
        loop->cancelPerforms(bopanel::performTarget(this), kSearchListSearchKey, base::Value());
    if (!m_delayArray.empty()) {
        if (loop)
            loop->performAfterDelay(weak_from_this(), kSearchListSearchKey, base::Value(), kSearchRetryDelay, [this] { onSearch(); });
        return;
    }
    // The text is read only now, so a postponed search uses what the field holds when it finally
    // runs.
    filterWithString(m_searchField->stringValue());
    if (m_listView)
        m_listView->reLayout();
}
