#pragma once

#include <cstdint>
#include <memory>

#include "ui/TextInputClient.h"
#include "ui/TextInputContext.h"
#include "ui/View.h"

class VMInputMethodWindow;
class VPConfSharingMainViewController;

// The document view of a received share's scroll view, lying over the render
// view: flipped, taking the keyboard without a focus ring, and telling the
// sharing hub when it does.
//
// While the user controls the sharer's computer, its mouse, wheel and key
// events go to the share interface, which carries them to the sharer. Typed
// text passes through the input method first: what it composes shows in the
// composition window, and each character it commits is sent as a key-down
// built from the key that committed it. Without control, events go on along
// the responder chain (the scroll view, then the controller's main view).
class VPConfSharingContent : public ui::View, public ui::TextInputClient {
public:
    static std::shared_ptr<VPConfSharingContent> create(const ui::Rect& frame);
    ~VPConfSharingContent() override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override;

    std::shared_ptr<VPConfSharingMainViewController> shareMgr() const { return m_shareMgr.lock(); }
    void setShareMgr(const std::shared_ptr<VPConfSharingMainViewController>& controller) { m_shareMgr = controller; }
    void cleanUp() { m_shareMgr.reset(); }

    ui::WindowRef getCurrentWindow() const { return window(); }
    // The level of the view's window (0 without one).
    int windowLevel() const;

    // Hands the event to the share interface while the user controls the
    // shown share; true when it did.
    bool sendRemoteControlEvent(const ui::Event& event);

    // ---- Mouse and keys ----
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void rightMouseDown(const ui::Event& event) override;
    void rightMouseDragged(const ui::Event& event) override;
    void rightMouseUp(const ui::Event& event) override;
    void otherMouseDown(const ui::Event& event) override;
    void otherMouseDragged(const ui::Event& event) override;
    void otherMouseUp(const ui::Event& event) override;
    void scrollWheel(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;
    void keyUp(const ui::Event& event) override;
    void flagsChanged(const ui::Event& event) override;

    // ---- Text input ----
    ui::TextInputContext* inputContext() { return &m_inputContext; }
    void insertText(const std::string& text, base::Range replacementRange) override;
    void setMarkedText(const std::string& text, base::Range selectedRange, base::Range replacementRange) override;
    void unmarkText() override;
    bool hasMarkedText() const override { return m_marked; }
    base::Range markedRange() const override;
    base::Range selectedRange() const override;
    std::shared_ptr<ui::AttributedString> attributedSubstringForProposedRange(base::Range range, base::Range* actualRange) override;
    std::optional<std::vector<std::string>> validAttributesForMarkedText() const override { return std::nullopt; }
    // Moves the composition window to its corner (5, 32); answers an empty rectangle.
    ui::Rect firstRectForCharacterRange(base::Range range, base::Range* actualRange) override;
    uint64_t characterIndexForPoint(ui::Point) override { return 0; }
    // As any responder: escape's command cancels along the responder chain.
    void doCommandBySelector(std::string_view command) override;

    std::shared_ptr<VMInputMethodWindow> inputMethodWindow() const { return m_inputMethodWindow; }

protected:
    explicit VPConfSharingContent(const ui::Rect& frame);

private:
    uint32_t shownUserId() const;
    bool hasPrivilege() const;
    bool controlsShownShare() const;
    bool isControlling() const;
    bool sendsKeyAtOnce(char32_t character, uint16_t keyCode) const;
    void passToInputMethod(const ui::Event& event, char32_t character);
    void sendCommittedCharacter(const std::string& character);

    std::weak_ptr<VPConfSharingMainViewController> m_shareMgr;
    // The last key-down handed to the input method: a committed character is
    // sent as that key.
    double m_keyTimestamp { 0 };
    int m_keyWindowNumber { 0 };
    uint16_t m_keyCode { 0 };
    bool m_keyIsRepeat { false };
    bool m_marked { false };
    std::shared_ptr<VMInputMethodWindow> m_inputMethodWindow;
    ui::TextInputContext m_inputContext { *this };
};
