/*
 * Shows one poll as a table of row views that are all built before the table asks for them.
 * update() fetches the poll by id, makes a view for each row and then reloads the table, whose
 * callbacks only look up those views and compute heights. An ended poll gets a summary row
 * followed by question results; any other poll gets question previews, with an empty closing row
 * for the original host. The row count, the row views and the row heights all derive from the same
 * row-to-question mapping, so a change to one has to be made in the others.
 */
#include "qa_polls/launch/PollingView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/polls/PollControls.h"
#include "qa_polls/polls/PollText.h"
#include "qa_polls/polls/QuestionResultView.h"
#include "qa_polls/polls/QuestionView.h"
#include "qa_polls/polls/VMTableControl.h"
#include "ui/GraphicsContext.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"

namespace {

constexpr double kRowInset = 24;
constexpr double kVoteLabelTop = 8;
constexpr double kLabelWidth = 200;
constexpr double kLabelHeight = 18;

} // namespace

std::shared_ptr<VoteStateView> VoteStateView::create(const std::string& pollId, double width)
{
    std::shared_ptr<VoteStateView> view(new VoteStateView(ui::Rect(0, 0, width, kHeight)));
    auto* polls = PollingMgr::sharedInstance();
    // The count is read once, here, so a later vote shows only when a new view is created. Without
    // a polls manager it is 0.
    view->m_voteCount = polls ? polls->getVoteUserCountByPollingID(pollId) : 0;
    view->m_closedLabel = makePollLabel(ui::Rect(kRowInset, kVoteLabelTop, kLabelWidth, kLabelHeight));
    view->m_closedLabel->setStringValue(VPBundleHelper::localizedString("Poll closed"));
    // Placed back from the right edge: at a width of 480 the label starts at 480 - 24 - 200 = 256
    // and ends at 456, leaving the 24 point inset.
    view->m_votedLabel = makePollLabel(ui::Rect(width - kRowInset - kLabelWidth, kVoteLabelTop, kLabelWidth, kLabelHeight));
    view->m_votedLabel->setStringValue(pollText("%d voted", { std::to_string(view->m_voteCount) }));
    view->m_votedLabel->setAlignment(ui::TextAlignment::Right);
    // The count keeps its distance from the right edge.
    view->m_votedLabel->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    view->addSubview(view->m_closedLabel);
    view->addSubview(view->m_votedLabel);
    return view;
}

void VoteStateView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedWhite(0.925, 1));
    // Fills the whole bounds whatever part was asked for, so the band is even after a partial
    // redraw.
    context->fillRect(bounds());
}

std::shared_ptr<EditPollingView> EditPollingView::create(double width)
{
    return std::shared_ptr<EditPollingView>(new EditPollingView(ui::Rect(0, 0, width, kHeight)));
}

std::shared_ptr<PollingView> PollingView::create(const std::string& pollId, const ui::Rect& frame)
{
    // Construction takes two steps because init() asks for a shared pointer to the view, which
    // needs an owner to exist first.
    std::shared_ptr<PollingView> view(new PollingView(pollId, frame));
    view->init();
    return view;
}

PollingView::PollingView(std::string pollId, const ui::Rect& frame)
    : ui::View(frame)
    , m_pollId(std::move(pollId))
{
}

void PollingView::init()
{
    const ui::Rect area(0, 0, frame().size.width, frame().size.height);
    m_table = VMTableControl::create(area);
    m_table->addTableColumn(ui::TableColumn::create("question"));
    // The table has a single column, so the last column is the one that takes up the full width.
    m_table->setColumnAutoresizingStyle(ui::TableViewColumnAutoresizingStyle::LastColumnOnly);
    m_table->sizeLastColumnToFit();
    m_table->setHeaderView(nullptr);
    m_scroll = ui::ScrollView::create(area);
    m_scroll->setHasVerticalScroller(true);
    m_scroll->setDocumentView(m_table);
    const uint32_t sizable = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    m_scroll->setAutoresizingMask(sizable);
    m_table->setAutoresizingMask(sizable);
    addSubview(m_scroll);
    auto me = self<PollingView>();
    m_table->setDataSource(me);
    m_table->setDelegate(me);
    // Comes last because it fills and reloads the table made above, which by now has its data
    // source and delegate.
    update();
}

void PollingView::update()
{
    auto* polls = PollingMgr::sharedInstance();
    m_poll = polls ? polls->getPollingByID(m_pollId) : nullptr;
    // The rows must be rebuilt before the reload, as the reload looks the views up by row. If the
    // poll is no longer found, the row count is 0 and the table ends up empty.
    rebuildRows();
    m_table->reloadData();
}

std::string PollingView::pollingID() const { return m_poll ? m_poll->pollingID : std::string(); }

// False without a poll, so firstQuestionRow() is then 0.
bool PollingView::isEnded() const { return m_poll && m_poll->pollingState == PollingData::kEnded; }

bool PollingView::hasClosingRow() const
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return m_poll && !isEnded() && conf && conf->isSelfOriginalHost();
}

long PollingView::numberOfRowsInTableView(ui::TableView&)
{
    if (!m_poll)
        return 0;
    // With 3 questions an ended poll has 1 + 3 = 4 rows, a preview for the original host has 3 + 1
    // = 4, and a preview for anyone else has 3.
    return firstQuestionRow() + m_poll->questionCount() + (hasClosingRow() ? 1 : 0);
}

void PollingView::rebuildRows()
{
    m_table->removeAllRowViews();
    const double width = m_table->bounds().size.width;
    const long rows = numberOfRowsInTableView(*m_table);
    for (long row = 0; row < rows; ++row)
        m_table->addRowView(makeRow(row, width), row);
}

// Needs m_poll to be set. rebuildRows() ensures this, since without a poll it counts no rows and
// never calls here.
ui::ViewRef PollingView::makeRow(long row, double width)
{
    if (isEnded() && row == 0)
        return VoteStateView::create(m_poll->pollingID, width);
    // Turns the table row into a question index. With 3 questions, row 1 of an ended poll is
    // question 0, while row 3 of a preview gives index 3, which is past the last question and so
    // is the closing row.
    const auto index = static_cast<int32_t>(row - firstQuestionRow());
    if (index >= m_poll->questionCount())
        return EditPollingView::create(width);
    auto question = m_poll->getQuestionByIndex(index);
    ui::ViewRef view;
    if (isEnded()) {
        auto* polls = PollingMgr::sharedInstance();
        const int32_t voters = polls ? polls->getVoteUserCountByPollingID(m_poll->pollingID) : 0;
        view = QuestionResultView::create(question, index, voters, false);
    } else {
        // A preview: the answers cannot be chosen here.
        auto preview = QuestionView::create(question, index);
        preview->enableReply(false);
        view = preview;
    }
    // Only question rows get their frame here; the summary and closing rows are created with their
    // fixed height.
    view->setFrame(ui::Rect(0, 0, width, rowHeight(row, width)));
    return view;
}

// Follows the same order of cases as makeRow(), so that each row's height belongs to the kind of
// view built for it.
double PollingView::rowHeight(long row, double width) const
{
    if (!m_poll)
        return 0;
    if (isEnded() && row == 0)
        return VoteStateView::kHeight;
    const auto index = static_cast<int32_t>(row - firstQuestionRow());
    if (index >= m_poll->questionCount())
        return EditPollingView::kHeight;
    auto question = m_poll->getQuestionByIndex(index);
    return isEnded() ? QuestionResultView::calculateViewHeight(question, width) : QuestionView::calculateViewHeight(question, width);
}

// Looks up the view stored by rebuildRows() and never creates one.
ui::ViewRef PollingView::viewForTableColumn(ui::TableView&, ui::TableColumn*, long row) { return m_table->findRowView(row); }

double PollingView::heightOfRow(ui::TableView& table, long row) { return rowHeight(row, table.bounds().size.width); }

void PollingView::frameDidChange(const ui::Rect&)
{
    // The heights follow the width.
    if (m_table)
        m_table->reloadData();
}
