#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/captions/CaptionMouseDelegate.h"
#include "audio/captions/VMCCSaveToolBar.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ParagraphStyle.h"
#include "ui/ScrollView.h"
#include "ui/SplitView.h"
#include "ui/TextField.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMChatTextView;
class VPChatInMeetingTextView;
class VPCloseCaptionView;

// The typist's window: the meeting's caption history above, the input box
// below. Return broadcasts the input as one caption line; every edit sends
// the whole unfinished input as live text. Short coloured notices tell the
// typist of an assignment, a replacement, the broadcast and a copied
// address; with a captioning service a link copies the service's address.
class VPCloseCaptionWindowController : public ui::WindowController,
                                       public ui::WindowDelegate,
                                       public ui::TextViewDelegate,
                                       public ui::SplitViewDelegate,
                                       public VMCCSaveToolBarDelegate,
                                       public CaptionMouseDelegate {
public:
    // The input holds at most this many UTF-16 units.
    static constexpr uint64_t kMaxInputLength = 180;
    static constexpr double kNoticeSeconds = 10;
    static constexpr double kCopyNoteSeconds = 5;

    static std::shared_ptr<VPCloseCaptionWindowController> create();

    void loadWindow() override;
    void windowDidLoad() override;

    // The own user is the typist.
    virtual bool canEditCC() const;
    void updateUI();
    void updateCanSaveCCFeature();
    void onSend();
    void onReceive(const std::string& text, const std::optional<std::string>& messageId);
    void loadHistoryMsg(const std::string& text);
    void onCopyUrl();
    void makeCopyDoneNote(bool done);
    void showCCPrivilegeGetNotificaiton();
    void showCCPrvilegeLostNotification();
    void showBoardcastNotification();
    void hideNotificationLabel();
    void schedule2HideNotificationLabel();
    bool isNotNeedShowBroadcastNotif() const { return m_isNotNeedShowBroadcastNotif; }
    void setIsNotNeedShowBroadcastNotif(bool flag) { m_isNotNeedShowBroadcastNotif = flag; }
    // Sets the notice flag of the caption view (when the window is made).
    void setIsShowNotification(bool show);
    void retainFocuse(const ui::Event& event);
    void showWindow() override;
    void close();
    bool isWindowVisible();
    void onStandardCloseButtonClicked() { close(); }

    // Window, text and split view delegate.
    void windowDidBecomeMain(ui::Window& window) override;
    ui::Size windowWillResize(ui::Window& window, ui::Size proposedFrameSize) override;
    bool shouldChangeTextInRange(ui::TextView& view, base::Range range, const std::optional<std::string>& replacement) override;
    void textDidChange(ui::TextView& view) override;
    bool doCommandBySelector(ui::TextView& view, std::string_view selector) override;
    double constrainMinCoordinate(ui::SplitView& split, double proposedMinimum, long dividerIndex) override;
    double constrainMaxCoordinate(ui::SplitView& split, double proposedMaximum, long dividerIndex) override;
    bool shouldAdjustSizeOfSubview(ui::SplitView& split, ui::View& view) override;

    // Save bar visibility.
    void mouseMoved(const ui::Event& event) override;
    void mouseEnteredView(ui::View& view) override;
    void mouseExitedView(ui::View& view) override;
    void ccSaveToolbarModeChanged(VMCCSaveToolBar& bar) override;
    void updateCCSaveToolBarVisibleWhenVoiceOverOn();

    void cleanUp();

    const std::shared_ptr<VMChatTextView>& textView() const { return m_textView; }
    const std::shared_ptr<VPChatInMeetingTextView>& inputTextView() const { return m_inputTextView; }
    const std::shared_ptr<VPCloseCaptionView>& ccView() const { return m_ccView; }
    const ui::TextFieldRef& notification() const { return m_notification; }
    const ui::ViewRef& inputView() const { return m_inputView; }
    const std::shared_ptr<VMCCSaveToolBar>& saveToolbar() const { return m_saveToolbar; }
    const ui::ButtonRef& use3rdPartyCCServer() const { return m_use3rdPartyCCServer; }
    const ui::ScrollViewRef& historyScrollView() const { return m_historyScrollView; }
    bool copyUrlDone() const { return m_copyUrlDone; }

protected:
    VPCloseCaptionWindowController() = default;

private:
    void buildCaptionArea(const ui::Rect& frame);
    void buildInputArea(const ui::Rect& frame);
    void initSubview();
    void makeLink();
    void showNotice(const char* text, const ui::ColorRef& fill, const ui::ColorRef& border);
    double layoutNoticeStrip(double captionHeight);
    void appendHistory(const std::string& line);
    bool isMouseOverHistory(ui::Point pointInCaptionView) const;
    bool canShowSaveBar() const;
    void showSaveBarWhenAllowed();
    void loopInputWith(const ui::ViewRef& view);
    bool autoHideAllowed() const;
    // Cancels a pending request under the key and runs the action after the delay.
    void scheduleOnce(const char* key, double delay, std::function<void(VPCloseCaptionWindowController&)> action);

    std::shared_ptr<VMChatTextView> m_textView;
    std::shared_ptr<VPChatInMeetingTextView> m_inputTextView;
    std::shared_ptr<VPCloseCaptionView> m_ccView;
    ui::TextFieldRef m_notification;
    ui::ViewRef m_inputView;
    ui::SplitViewRef m_splitView;
    ui::ScrollViewRef m_historyScrollView;
    std::shared_ptr<VMCCSaveToolBar> m_saveToolbar;
    ui::ParagraphStyle m_paragraphStyle;
    bool m_isNotNeedShowBroadcastNotif { false };
    ui::ButtonRef m_use3rdPartyCCServer;
    bool m_copyUrlDone { false };
};
