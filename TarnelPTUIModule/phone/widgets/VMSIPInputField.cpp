/*
 * Implements a number entry field with a delete key at its right end and a centred placeholder.
 * Value changes go through setObjectValue, which shows or hides the key and tells the superview to
 * check its dial button, when that superview takes VMSIPInputFieldHost. A click on the key deletes
 * one character, while a long press goes through the key's weakly held target to cleanAllInput.
 * While in a window, the field also passes first responder changes to the superview, and that
 * observation follows it from window to window.
 */
#include "phone/widgets/VMSIPInputField.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "ui/BindAction.h"
#include "ui/Cursor.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

// ---- Delete key ----

std::shared_ptr<VMSIPCallDeleteButton> VMSIPCallDeleteButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSIPCallDeleteButton>(new VMSIPCallDeleteButton(frame));
}

void VMSIPCallDeleteButton::mouseDown(const ui::Event& event)
{
    // The pending action holds the field weakly, so a press cannot keep it alive; if the field is
    // gone after the delay, or the target is of another type, nothing is cleared.
    std::weak_ptr<base::Object> weakTarget = target();
    m_clearAll.start(kClearDelay, [weakTarget] {
        if (auto field = std::dynamic_pointer_cast<VMSIPInputField>(weakTarget.lock()))
            field->cleanAllInput();
    });
    VMIMImageButton::mouseDown(event);
}

// The release is seen when the key is drawn unhighlighted; the headless
// window system may draw later than the release, so the release itself
// cancels too.
void VMSIPCallDeleteButton::setHighlighted(bool highlighted)
{
    // The base call goes first because cancelIfReleased reads isHighlighted(), which must already
    // give the new state.
    VMIMImageButton::setHighlighted(highlighted);
    m_clearAll.cancelIfReleased(*this);
}

void VMSIPCallDeleteButton::drawRect(const ui::Rect& dirtyRect)
{
    m_clearAll.cancelIfReleased(*this);
    VMIMImageButton::drawRect(dirtyRect);
}

void VMSIPCallDeleteButton::resetCursorRects() { addCursorRect(bounds(), ui::Cursor::arrowCursor()); }

// ---- Field ----

std::shared_ptr<VMSIPInputField> VMSIPInputField::create(const ui::Rect& frame)
{
    auto field = std::shared_ptr<VMSIPInputField>(new VMSIPInputField(frame));
    // Subviews are built after construction because self() needs the object to be owned by a
    // shared_ptr already.
    field->initSubviews();
    return field;
}

VMSIPInputField::VMSIPInputField(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

VMSIPInputField::~VMSIPInputField() { cleanUp(); }

void VMSIPInputField::initSubviews()
{
    setFocusRingType(ui::FocusRingType::None);
    const ui::Size size = frame().size;
    // The key is 26 square with a 12 margin on the right, centred in height: in a 200 by 40 field
    // it sits at x 162, y 7.
    m_extendBtn = VMSIPCallDeleteButton::create(ui::Rect(size.width - 26 - 12, (size.height - 26) / 2, 26, 26));
    const ui::ImageRef pressed = VPBundleHelper::getImageByName("delPressed");
    m_extendBtn->setImages(VPBundleHelper::getImageByName("del"), pressed, pressed);
    m_extendBtn->setImagePosition(ui::ImagePosition::ImageOnly);
    m_extendBtn->setBordered(false);
    m_extendBtn->setHidden(true);
    ui::bindAction(m_extendBtn, self<VMSIPInputField>(), &VMSIPInputField::onExtendButtonClicked, "onExtendButtonClicked:");
    addSubview(m_extendBtn);
}

ui::Rect VMSIPInputField::textRect() const { return m_cell.insetRect(ui::TextField::textRect()); }

void VMSIPInputField::setObjectValue(base::Value value)
{
    // The value is stored first, since updateExtendBtnVisible decides by stringValue().
    ui::TextField::setObjectValue(std::move(value));
    updateExtendBtnVisible();
}

void VMSIPInputField::updateExtendBtnVisible()
{
    // Only the key's own update depends on the flag and on the key existing; the host is told in
    // either case, so its dial button still follows the text.
    if (m_isExtendBtnEnabled && m_extendBtn) {
        m_extendBtn->setHidden(stringValue().empty());
        m_extendBtn->setHovered(false);
        m_extendBtn->setNeedsDisplay(true);
    }
    if (auto* host = sipViewHostOf<VMSIPInputFieldHost>(*this))
        host->checkDialBtnEnabledStatus();
}

void VMSIPInputField::onExtendButtonClicked(ui::Control&)
{
    // Holds the field until the method returns, even if the host drops it during the callback.
    auto keepAlive = self<VMSIPInputField>();
    deleteOneCharacter();
    if (stringValue().empty() && m_extendBtn)
        m_extendBtn->setHidden(true);
    if (auto* host = sipViewHostOf<VMSIPInputFieldHost>(*this))
        host->onTextFieldExtendButtonClicked(*this);
}

// While editing, the selection goes (an empty one after the first character
// first takes the character before it); otherwise the last character goes.
void VMSIPInputField::deleteOneCharacter()
{
    // With the caret after the third character of "1234", the selection {3, 0} becomes {2, 1} and
    // the text becomes "124". A caret at 0 with nothing selected deletes nothing, and the last
    // character is not taken instead.
    if (isEditing()) {
        base::Range selection = selectedRange();
        if (selection.length == 0 && selection.location > 0)
            setSelectedRange({ selection.location - 1, 1 });
        if (selectedRange().length > 0)
            insertText("");
        return;
    }
    const std::string text = stringValue();
    const uint64_t length = base::utf16Length(text);
    // Lengths are in UTF-16 units: "1234" keeps {0, 3}, giving "123". The test for length <= 1
    // also keeps the unsigned length - 1 from wrapping round on empty text.
    setStringValue(length <= 1 ? std::string() : base::substringWithRange(text, { 0, length - 1 }));
}

void VMSIPInputField::cleanAllInput() { setStringValue(""); }

void VMSIPInputField::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextField::drawRect(dirtyRect);
    if (!stringValue().empty() || m_privatePlaceHolderAttrString.empty())
        return;
    // Index 0 exists because an empty placeholder has returned above. The first character's
    // attributes are used for the whole string, with centring forced on this local copy.
    ui::TextAttributes attributes = m_privatePlaceHolderAttrString.attributesAtIndex(0);
    if (!attributes.paragraphStyle)
        attributes.paragraphStyle = ui::ParagraphStyle();
    attributes.paragraphStyle->setAlignment(ui::TextAlignment::Center);
    const double height = ui::TextMeasurer::shared()->sizeOfString(m_privatePlaceHolderAttrString).height;
    const ui::Rect box = bounds();
    // Centres the line in height too: a text 18 high in a field 40 high is drawn at y 11.
    drawStringInRect(m_privatePlaceHolderAttrString.string(), ui::Rect(0, (box.size.height - height) / 2, box.size.width, height),
                     &attributes);
}

void VMSIPInputField::viewWillMoveToWindow(ui::Window* newWindow)
{
    // The old window's observer is removed before the move; a move within the same window keeps
    // it.
    if (m_observedWindow.lock().get() != newWindow)
        stopObservingWindow();
    ui::TextField::viewWillMoveToWindow(newWindow);
}

void VMSIPInputField::viewDidMoveToWindow()
{
    ui::TextField::viewDidMoveToWindow();
    auto host = window();
    // Already observing this window, so a second registration is avoided.
    if (!host || host == m_observedWindow.lock())
        return;
    m_observedWindow = host;
    std::weak_ptr<VMSIPInputField> weak = self<VMSIPInputField>();
    // The shared m_windowObservation is the token by which stopObservingWindow removes this
    // observer. The superview is looked up at each change, so the one current at that moment is
    // told.
    host->addFirstResponderObserver(m_windowObservation, [weak](const ui::ResponderRef&) {
        auto field = weak.lock();
        if (auto* superview = field ? sipViewHostOf<VMSIPInputFieldHost>(*field) : nullptr)
            superview->onFirstResponderChanged(*field);
    });
}

void VMSIPInputField::stopObservingWindow()
{
    if (auto host = m_observedWindow.lock())
        host->removeFirstResponderObserver(m_windowObservation.get());
    m_observedWindow.reset();
}

// Also run by the destructor. Repeating it is harmless, as the window reference and the key are
// reset the first time.
void VMSIPInputField::cleanUp()
{
    stopObservingWindow();
    if (m_extendBtn) {
        m_extendBtn->cleanUp();
        m_extendBtn->removeFromSuperview();
        m_extendBtn.reset();
    }
}
