/*
 * Builds a four-by-three block of keys and turns their clicks and long presses into single strings
 * for a delegate. Each key gets its texts from two parallel tables and has the view as its action
 * target. A long press marks the key before it reports, so the click handler can tell that the
 * press has already been dealt with. The delegate is held weakly and looked up again for each
 * report.
 */
#include "phone/dialpad/VMSIPNumKeyboardView.h"

#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMMatrix> VMMatrix::create(const ui::Rect& frame) { return std::shared_ptr<VMMatrix>(new VMMatrix(frame)); }

std::shared_ptr<VMSIPNumKeyboardView> VMSIPNumKeyboardView::create(const ui::Rect& frame)
{
    // initSubview calls shared_from_this, which works only once a shared_ptr owns the view, so the
    // constructor can't do this job.
    auto keypad = std::shared_ptr<VMSIPNumKeyboardView>(new VMSIPNumKeyboardView(frame));
    keypad->m_keyBtnArray.reserve(12);
    keypad->initSubview();
    return keypad;
}

VMSIPNumKeyboardView::~VMSIPNumKeyboardView() { cleanUp(); }

const std::vector<std::string>& VMSIPNumKeyboardView::keypadTextArray()
{
    static const std::vector<std::string> texts { "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#" };
    return texts;
}

const std::vector<std::string>& VMSIPNumKeyboardView::keypadSubTextArray()
{
    // Index for index with keypadTextArray: entry 10 pairs "0" with "+".
    static const std::vector<std::string> texts { "", "A B C", "D E F", "G H I", "J K L", "M N O", "P Q R S", "T U V", "W X Y Z", "", "+", "" };
    return texts;
}

void VMSIPNumKeyboardView::initSubview()
{
    if (m_matrix)
        return;
    m_matrix = VMMatrix::create(ui::Rect(2, 2, 228, 280));
    m_matrix->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin
                                  | ui::Autoresizing::MaxYMargin);
    addSubview(m_matrix);
    auto self = std::static_pointer_cast<VMSIPNumKeyboardView>(shared_from_this());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Keys are 64 wide and high at a pitch of 82 by 72, so the block measures 2 * 82 + 64
            // = 228 by 3 * 72 + 64 = 280, the matrix's size. Row 3, column 1 gives entry 10, the
            // "0".
            const size_t entry = size_t(3 * row + column);
            auto key = VMSIPNumKeyButton::create(ui::Rect(82.0 * column, 72.0 * row, 64, 64));
            key->setKeyTxt(keypadTextArray()[entry]);
            key->setAuxTxt(keypadSubTextArray()[entry]);
            key->setTitle(keypadTextArray()[entry]);
            ui::bindAction(key, self, &VMSIPNumKeyboardView::onKeyButtonClicked, "onKeyButtonClicked:");
            key->setBordered(false);
            key->setIsSupportLongPressClicked(key->keyTxt() == "0");
            m_keyBtnArray.push_back(key);
            m_matrix->addSubview(key);
        }
    }
    m_matrix->setNeedsDisplay(true);
}

VMSIPNumKeyboardDelegate* VMSIPNumKeyboardView::answeringDelegate() const
{
    // Null when the delegate is gone or doesn't implement the interface. The raw pointer doesn't
    // keep the delegate alive.
    return dynamic_cast<VMSIPNumKeyboardDelegate*>(m_privateDelegate.lock().get());
}

void VMSIPNumKeyboardView::onKeyButtonClicked(ui::Control& sender)
{
    auto* key = dynamic_cast<VMSIPNumKeyButton*>(&sender);
    // A key whose long press was already reported must not send its character as well.
    if (!key || key->isHasPerformLongPressAction())
        return;
    if (auto* delegate = answeringDelegate())
        delegate->onKeyClicked(key->keyTxt());
}

void VMSIPNumKeyboardView::onLongPressClicked(VMSIPNumKeyButton& key)
{
    auto* delegate = answeringDelegate();
    if (!delegate)
        return;
    // Set only once a delegate is found; without one the press remains an ordinary click.
    key.setIsHasPerformLongPressAction(true);
    delegate->onKeyClicked(key.auxTxt());
}

void VMSIPNumKeyboardView::enableAllButtons(bool enabled)
{
    for (const auto& key : m_keyBtnArray)
        key->setEnabled(enabled);
    if (m_matrix)
        m_matrix->setNeedsDisplay(true);
}

void VMSIPNumKeyboardView::resetHoverStatus()
{
    for (const auto& key : m_keyBtnArray)
        key->setHovered(false);
    if (m_matrix)
        m_matrix->setNeedsDisplay(true);
}

void VMSIPNumKeyboardView::drawRect(const ui::Rect& dirtyRect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(dirtyRect);
    }
}

void VMSIPNumKeyboardView::cleanUp()
{
    for (const auto& key : m_keyBtnArray) {
        // Actions are detached first, so a key that someone else still holds no longer calls this
        // view.
        key->setTargetAction({});
        key->removeFromSuperview();
        key->cleanUp();
    }
    m_keyBtnArray.clear();
    m_privateDelegate.reset();
    if (m_matrix) {
        m_matrix->cleanUp();
        m_matrix->removeFromSuperview();
        m_matrix.reset();
    }
}
