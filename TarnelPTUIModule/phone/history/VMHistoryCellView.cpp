/*
 * Shows one call per table row and keeps a single row highlighted across the process. A row is
 * given its call item first and updateUI then fills name, number, mark, time and colour from it;
 * as rows are reused, values that an earlier call may have changed are written again. The
 * highlight lives in one global pointer that enterView and exitView move between rows, while the
 * row's own flag decides whether drawRect paints a background. The table sends the space key to
 * its superview.
 */
#include "phone/history/VMHistoryCellView.h"

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/DateExtension.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMCallHistoryItem.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/GraphicsContext.h"

namespace {

// The one highlighted row view of the process (main thread only).
VMHistoryBaseView* g_historyLastEnteredView = nullptr;

constexpr double kHistoryNameY = 11;
constexpr double kHistoryMarkY = 23;
constexpr double kHistoryMarkBelowName = 5;

// The screen name of a contact, empty without one.
std::string historyScreenName(const std::shared_ptr<VMBuddyAdapter>& buddy)
{
    return buddy ? buddy->getScreenName().value_or("") : std::string();
}

// Missed, declined by the callee, and the business layer's value 4 show red.
bool historyIsNotAnswered(int status) { return status == 1 || status == 3 || status == 4; }

} // namespace

// ---- Table ----

std::shared_ptr<VMHistoryTableView> VMHistoryTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHistoryTableView>(new VMHistoryTableView(frame));
}

void VMHistoryTableView::keyDown(const ui::Event& event)
{
    // Other keys keep the table's own handling; the space key is dropped if there is no superview.
    if (event.keyCode() != kSpaceKeyCode)
        return ui::TableView::keyDown(event);
    if (auto parent = superview())
        parent->keyDown(event);
}

// ---- Highlight ----

VMHistoryBaseView::~VMHistoryBaseView()
{
    // The global is a plain pointer, so a row that dies while highlighted has to clear it or the
    // next enterView would call into a destroyed object.
    if (g_historyLastEnteredView == this)
        g_historyLastEnteredView = nullptr;
}

void VMHistoryBaseView::enterView()
{
    if (g_historyLastEnteredView == this)
        return;
    // exitView is virtual, so the old row also redraws itself. It resets the global to null, which
    // is why the new row is stored only afterwards.
    if (g_historyLastEnteredView)
        g_historyLastEnteredView->exitView();
    g_historyLastEnteredView = this;
    m_isEntered = true;
}

void VMHistoryBaseView::exitView()
{
    m_isEntered = false;
    // A row that isn't the highlighted one may be told to exit, for example on reuse, and must not
    // wipe another row's highlight.
    if (g_historyLastEnteredView == this)
        g_historyLastEnteredView = nullptr;
}

void VMHistoryBaseView::exitLastEnterdView()
{
    if (g_historyLastEnteredView)
        g_historyLastEnteredView->exitView();
}

VMHistoryBaseView* VMHistoryBaseView::lastEnteredView() { return g_historyLastEnteredView; }

// ---- Row ----

std::shared_ptr<VMHistoryCellView> VMHistoryCellView::create(const ui::Rect& frame)
{
    auto row = std::shared_ptr<VMHistoryCellView>(new VMHistoryCellView(frame));
    row->initSubviews();
    return row;
}

VMHistoryCellView::~VMHistoryCellView() { m_callHistoryItem.reset(); }

void VMHistoryCellView::initSubviews()
{
    const double w = bounds().size.width;
    m_callStatusView = ui::ImageView::create(ui::Rect(13, kHistoryMarkY, 7, 7));
    addSubview(m_callStatusView);
    m_userNameFiled = makeSIPLabel(ui::Rect(30, kHistoryNameY, 220, 20), "", 15, sipRGB(57, 57, 77), ui::TextAlignment::Natural, true);
    m_userNameFiled->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_userNameFiled);
    m_userSIPNumFiled = makeSIPLabel(ui::Rect(30, 33, 150, 17), "SFUIText-Regular", 12, sipRGB(166, 166, 186),
                                     ui::TextAlignment::Natural, false);
    addSubview(m_userSIPNumFiled);
    // The field ends 15 short of the right edge: at a width of 300 it spans 215 to 285. The
    // flexible left margin keeps that distance when the row widens.
    m_SIPTimeFiled = makeSIPLabel(ui::Rect(w - 85, (kRowHeight - 17) / 2, 70, 17), "SFUIText-Regular", 12, sipRGB(186, 186, 204),
                                  ui::TextAlignment::Right, false);
    m_SIPTimeFiled->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    addSubview(m_SIPTimeFiled);
}

void VMHistoryCellView::enterView()
{
    // The base class updates the flag that drawRect reads, then the redraw is requested.
    VMHistoryBaseView::enterView();
    setNeedsDisplay(true);
}

void VMHistoryCellView::exitView()
{
    VMHistoryBaseView::exitView();
    setNeedsDisplay(true);
}

void VMHistoryCellView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !isEntered())
        return;
    context->setFillColor(sipRGB(230, 241, 248));
    context->fillRect(dirtyRect);
}

void VMHistoryCellView::rightMouseDown(const ui::Event& event)
{
    if (auto parent = superview())
        parent->rightMouseDown(event);
}

void VMHistoryCellView::updateUI()
{
    if (!m_callHistoryItem)
        return;
    const bool incoming = m_callHistoryItem->callDirection == VMCallHistoryHelper::kIncoming;
    // Only outgoing calls carry a mark; null clears the one a reused row may still show.
    m_callStatusView->setImage(incoming ? nullptr : VPBundleHelper::getImageByName("outboundCall"));
    // The name must be filled in before placement, because placeNameAndMark chooses the layout by
    // whether the name is empty.
    fillNameAndNumber();
    placeNameAndMark();
    fillTime();
    // Set for answered calls too, or a reused row would stay red.
    m_userNameFiled->setTextColor(historyIsNotAnswered(m_callHistoryItem->callStatus) ? sipRGB(235, 90, 90) : sipRGB(57, 57, 77));
}

void VMHistoryCellView::fillNameAndNumber()
{
    const VMCallHistoryItem& call = *m_callHistoryItem;
    VMMessengerAdapter* messenger = VPPTAppInterfaceAdapter::sharedMessengerAdapter();
    std::string name;
    // A phone call is matched to a contact by number, other calls by the JID of the other party:
    // the caller when incoming, the callee when outgoing. No messenger or no match leaves the name
    // empty.
    if (call.callType == VMCallHistoryHelper::kTypePhone) {
        m_userSIPNumFiled->setStringValue(call.callNumber);
        name = messenger ? historyScreenName(messenger->getBuddyBySipPhone(call.callNumber)) : std::string();
    } else {
        const std::string& jid = call.callDirection == VMCallHistoryHelper::kIncoming ? call.callerJid : call.calleeJid;
        name = messenger ? historyScreenName(messenger->getBuddyByJID(jid)) : std::string();
        if (call.callType == VMCallHistoryHelper::kTypeMeetingAudioOnly)
            m_userSIPNumFiled->setStringValue(VPBundleHelper::localizedString("Vela Audio"));
        else if (call.callType == VMCallHistoryHelper::kTypeMeeting)
            m_userSIPNumFiled->setStringValue(VPBundleHelper::localizedString("Vela Video"));
    }
    m_userNameFiled->setStringValue(name);
}

// Without a name the number stands alone, centred in the row.
void VMHistoryCellView::placeNameAndMark()
{
    ui::Rect name = m_userNameFiled->frame();
    ui::Rect mark = m_callStatusView->frame();
    if (m_userNameFiled->stringValue().empty()) {
        m_userNameFiled->setStringValue(m_callHistoryItem->callNumber);
        // The number has moved up into the name field, so the second line is emptied.
        m_userSIPNumFiled->setStringValue("");
        // With a name field 20 high this gives (58 - 20) / 2 = 19, and the mark goes to 24.
        name.origin.y = (kRowHeight - name.size.height) / 2;
        mark.origin.y = name.origin.y + kHistoryMarkBelowName;
    } else {
        // Puts back the two-line positions that an earlier nameless call may have changed.
        name.origin.y = kHistoryNameY;
        mark.origin.y = kHistoryMarkY;
    }
    m_userNameFiled->setFrame(name);
    m_callStatusView->setFrame(mark);
}

void VMHistoryCellView::fillTime()
{
    // The start time is in milliseconds; the cast comes before the division so that 1500 becomes
    // 1.5 and not 1.
    const base::Date start = base::Date::dateWithTimeIntervalSince1970(static_cast<double>(m_callHistoryItem->callStartTime) / 1000);
    if (VMDateAdditions::isSameDayWithDate(start, base::Date::now()))
        m_SIPTimeFiled->setStringValue(DateExtension::scheduleMeetingTimeString(start));
    else
        m_SIPTimeFiled->setStringValue(VMDateAdditions::stringWithPattern(start, "MM/dd"));
}
