/*
 * Shows how participants would be spread over rooms: a per-room line, the choice between automatic
 * and manual, and a sentence with a number stepper inside it. The sentence is one localized text
 * split at its digit 5, where the stepper goes, so translations can order the words freely.
 * setTotalAttendeeCount() stores the total and makes the first suggestion, and reLayout() then
 * rewrites the texts from that total and the stepper's value. If the text does not split into
 * exactly two pieces there is no stepper, and the room count reads as 0.
 */
#include "breakout/create/VMBOCreateSessionView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace {

// Participants of a room the suggestion tries, smallest first.
constexpr std::array<int32_t, 4> kCreateRoomSizes { 4, 5, 6, 7 };
// The template shows this count until the first layout.
constexpr int32_t kCreatePlaceholderCount = 29;
constexpr double kCreateRowGap = 10;
constexpr double kCreateLineY = 12;
// This distance and the next are taken down from the view's top edge, while the per-room line's y
// counts up from the bottom. In a view 180 high the radio cells start at y 98.
constexpr double kCreateMatrixTopDistance = 82;
constexpr double kCreateRowCentreDistance = 53;

// The frame is provisional; labels are fitted to their text later.
ui::TextFieldRef makeCreateLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    return label;
}

// The text split at every "5".
std::vector<std::string> splitCreateTemplate(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // "Assign %d participants into 5 Rooms:" gives "Assign %d participants into " and " Rooms:". A
    // text without a 5 gives one piece, and one with two gives three.
    for (size_t at = text.find('5'); at != std::string::npos; at = text.find('5', start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest is added even when empty, so a text ending in 5 still yields two pieces.
    pieces.push_back(text.substr(start));
    return pieces;
}

void titleCreateMatrix(ui::Matrix& matrix)
{
    // The column order matters: isAutomatic() takes column 0 as the automatic choice.
    matrix.cellAtRow(0, 0)->setTitle(VPBundleHelper::localizedString("Automatically"));
    matrix.cellAtRow(0, 1)->setTitle(VPBundleHelper::localizedString("Manually"));
}

// The two radio cells sized to their titles: the cells of a matrix share
// one size, so it is made once to measure the titles and again at the size
// the wider one needs.
ui::MatrixRef makeCreateMatrix()
{
    auto measure = ui::Matrix::create(ui::Rect(0, 75, 300, 25), 1, 2);
    titleCreateMatrix(*measure);
    const ui::Size first = measure->cellAtRow(0, 0)->fittingSize();
    const ui::Size second = measure->cellAtRow(0, 1)->fittingSize();
    // Fitting widths of 90 and 80 give max(114, 80) = 114 per cell, so the matrix is 228 wide.
    // layoutMatrix() adds the same 24 and must stay in step.
    const ui::Size cell { std::max(first.width + 24, second.width), std::max(first.height, second.height) };
    auto matrix = ui::Matrix::create(ui::Rect(0, 75, 2 * cell.width, cell.height), 1, 2, cell);
    titleCreateMatrix(*matrix);
    return matrix;
}

void fitCreateLabel(ui::TextField& label)
{
    label.sizeToFit();
}

} // namespace

std::shared_ptr<VMBOCreateSessionView> VMBOCreateSessionView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOCreateSessionView> view(new VMBOCreateSessionView(frame));
    view->init();
    return view;
}

void VMBOCreateSessionView::init()
{
    m_sessionCountLabel = makeCreateLabel(ui::Rect(0, kCreateLineY, 50, 25));
    addSubview(m_sessionCountLabel);
    m_matrix = makeCreateMatrix();
    addSubview(m_matrix);
    // Comes before the layout, which fills and places whatever this row created.
    buildTemplateRow();
    reLayout();
}

void VMBOCreateSessionView::buildTemplateRow()
{
    const auto pieces = splitCreateTemplate(VPBundleHelper::localizedString("Assign %d participants into 5 Rooms:"));
    // Leaves both labels and the stepper null together, so later code needs to test only the
    // stepper.
    if (pieces.size() != 2)
        return;
    m_assignLabelLeft = makeCreateLabel(ui::Rect(0, 0, 50, 25));
    m_assignLabelRight = makeCreateLabel(ui::Rect(0, 0, 50, 25));
    m_assignLabelMiddle = VMNumberStepper::create(ui::Rect(0, 0, 50, 26));
    const std::string placeholder = std::to_string(kCreatePlaceholderCount);
    // A translation may put the participant count before or after the stepper. The piece holding
    // %d is kept unformatted, because once a number is written into the label there is no %d left
    // for the next count.
    if (pieces[0].find("%d") != std::string::npos) {
        m_leftFormatString = pieces[0];
        m_assignLabelLeft->setStringValue(bopanel::formatNumber(pieces[0], kCreatePlaceholderCount));
        m_assignLabelRight->setStringValue(pieces[1]);
    } else if (pieces[1].find("%d") != std::string::npos) {
        m_rightFormatString = pieces[1];
        m_assignLabelLeft->setStringValue(pieces[0]);
        m_assignLabelRight->setStringValue(bopanel::formatNumber(pieces[1], kCreatePlaceholderCount));
    } else {
        // A translation without %d stays as fixed text, and neither format string is set.
        m_assignLabelLeft->setStringValue(pieces[0]);
        m_assignLabelRight->setStringValue(pieces[1]);
    }
    fitCreateLabel(*m_assignLabelLeft);
    fitCreateLabel(*m_assignLabelRight);
    addSubview(m_assignLabelLeft);
    addSubview(m_assignLabelMiddle);
    addSubview(m_assignLabelRight);
}

int32_t VMBOCreateSessionView::suggestedSessionCount(int32_t participants)
{
    // Fewer than 3 participants, 0 included, get one room, and 3 to 11 get two; the search for a
    // room size starts at 12.
    if (participants < 3)
        return 1;
    if (participants < 12)
        return 2;
    // Picks the size that leaves the fewest people over; the strict comparison lets the smaller
    // size win a tie. For 23 the remainders for 4, 5, 6 and 7 are 3, 3, 5 and 2, so the size is 7
    // and the result 23 / 7 = 3 rooms. For 20, size 4 leaves none and gives 5 rooms.
    int32_t best = kCreateRoomSizes[0];
    for (const int32_t size : kCreateRoomSizes)
        if (participants % size < participants % best)
            best = size;
    return participants / best;
}

int32_t VMBOCreateSessionView::autoCreateSessionCount() const { return suggestedSessionCount(m_totalAttendeeCount); }

// The suggestion is made once, from the first count: later counts change the
// texts but keep a room count the host may have edited. It is kept to what
// the stepper's up button allows, so that Create never asks for more rooms
// than the limit.
void VMBOCreateSessionView::setTotalAttendeeCount(int32_t count)
{
    m_totalAttendeeCount = count;
    // Zero means that nothing has been suggested yet, which works because suggestedSessionCount()
    // returns at least 1. A first count of 0 already uses up the suggestion, with 1 room.
    if (m_prefered_count != 0)
        return;
    m_prefered_count = autoCreateSessionCount();
    if (m_assignLabelMiddle) {
        m_prefered_count = std::min(m_prefered_count, m_assignLabelMiddle->max());
        m_assignLabelMiddle->numbertext()->setStringValue(std::to_string(m_prefered_count));
    }
}

// The 0 for a missing stepper makes the dialog's Create leave the existing rooms alone.
int32_t VMBOCreateSessionView::getSessionCount() const { return m_assignLabelMiddle ? m_assignLabelMiddle->value() : 0; }

bool VMBOCreateSessionView::isAutomatic() const { return m_matrix->selectedColumn() == 0; }

void VMBOCreateSessionView::layoutPerRoomLine()
{
    // An empty field or a missing stepper would otherwise mean dividing by zero.
    const int32_t rooms = std::max(1, getSessionCount());
    const int32_t each = m_totalAttendeeCount / rooms;
    std::string line;
    // Equal shares show one number: 12 people in 3 rooms give 4. With 10 people each is 3 and 3 *
    // 3 is not 10, so the line shows the range 3-4.
    if (rooms * each == m_totalAttendeeCount) {
        line = bopanel::formatNumber(VPBundleHelper::localizedString("%d participants per room"), each);
    } else {
        // Relies on formatNumber() filling one %d per call: the inner call writes the lower
        // number, the outer one the upper.
        line = bopanel::formatNumber(bopanel::formatNumber(VPBundleHelper::localizedString("%d-%d participants per room"), each), each + 1);
    }
    m_sessionCountLabel->setStringValue(line);
    fitCreateLabel(*m_sessionCountLabel);
    const double width = m_sessionCountLabel->frame().size.width;
    // Centred after fitting, and rounded up to a whole point: a label 151 wide in 400 starts at
    // 125, not 124.5.
    m_sessionCountLabel->setFrameOrigin(ui::Point(std::ceil((frame().size.width - width) / 2), kCreateLineY));
}

void VMBOCreateSessionView::layoutMatrix()
{
    const double first = m_matrix->cellAtRow(0, 0)->fittingSize().width;
    const double second = m_matrix->cellAtRow(0, 1)->fittingSize().width;
    const double height = m_matrix->cellAtRow(0, 0)->fittingSize().height + 4;
    const double width = frame().size.width;
    // Centres the visible titles rather than the cells: the second column counts with its title's
    // width, not the full cell. For titles of 90 and 80 in a width of 400, x is (400 - 114 - 80) /
    // 2 = 103, while the frame is 228 wide.
    m_matrix->setFrame(ui::Rect((width - (first + 24) - second) / 2, frame().size.height - kCreateMatrixTopDistance, 2 * (first + 24), height));
}

void VMBOCreateSessionView::layoutTemplateRow()
{
    if (!m_assignLabelMiddle)
        return;
    if (m_leftFormatString)
        m_assignLabelLeft->setStringValue(bopanel::formatNumber(*m_leftFormatString, m_totalAttendeeCount));
    if (m_rightFormatString)
        m_assignLabelRight->setStringValue(bopanel::formatNumber(*m_rightFormatString, m_totalAttendeeCount));
    // The labels must be fitted after their new text is set, since the row's width is measured
    // from them next.
    fitCreateLabel(*m_assignLabelLeft);
    fitCreateLabel(*m_assignLabelRight);
    const double left = m_assignLabelLeft->frame().size.width;
    const double middle = m_assignLabelMiddle->frame().size.width;
    const double right = m_assignLabelRight->frame().size.width;
    const double rowWidth = left + kCreateRowGap + middle + kCreateRowGap + right;
    // Widens the window when a long translation leaves less than 40 to spare: a row of 380 in a
    // width of 400 asks for 420. Nothing here narrows it again. During init() the view has no
    // window yet, so this is skipped.
    if (auto window = this->window(); window && rowWidth + 40 > frame().size.width) {
        ui::Rect widened = window->frame();
        widened.size.width = rowWidth + 40;
        window->setFrame(widened, true);
    }
    // The frame is read again here because the window may just have been widened.
    const double centreY = frame().size.height - kCreateRowCentreDistance;
    double x = (frame().size.width - rowWidth) / 2;
    for (const ui::ViewRef& element : { ui::ViewRef(m_assignLabelLeft), ui::ViewRef(m_assignLabelMiddle), ui::ViewRef(m_assignLabelRight) }) {
        const ui::Size size = element->frame().size;
        // Elements of different heights share one centre line. A row 300 wide in 400 starts at x
        // 50, and each next element follows after a gap of 10.
        element->setFrameOrigin(ui::Point(x, centreY - size.height / 2));
        x += size.width + kCreateRowGap;
    }
}

// To be called after the total changes, as setTotalAttendeeCount() does not touch these texts.
void VMBOCreateSessionView::reLayout()
{
    layoutPerRoomLine();
    layoutMatrix();
    layoutTemplateRow();
}
