#pragma once

#include <memory>
#include <optional>
#include <string>

#include "audio/captions/CaptionMouseDelegate.h"
#include "base/Clock.h"
#include "ui/AttributedString.h"
#include "ui/Forward.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMCCExtendBtn;
class VMCCSaveToolBar;
class VMChatTextView;
class VPCCRecvView;
class VPCCScrollView;
class VPMouseEvtTextView;

// The caption viewer of everybody who may not type: a small borderless
// window centred above the meeting's video. It shows a notice that captions
// are on (style 0), the latest line sized to its text (style 1), or the
// history with a save bar (style 2); it opens by itself with a caption while
// the viewer is turned on and hides 10 seconds after the last finished line.
class VMCCRecvWndCtrl : public ui::WindowController, public ui::WindowDelegate, public CaptionMouseDelegate {
public:
    enum DisplayType { kNotice = 0, kLatestLine = 1, kHistory = 2 };
    static constexpr double kAutoHideSeconds = 10;
    static constexpr int kDefaultFontSize = 14;

    static std::shared_ptr<VMCCRecvWndCtrl> create();

    void loadWindow() override;
    void windowDidLoad() override;

    // Caption text. The message id is not used.
    void onReceive(const std::string& text, const std::optional<std::string>& messageId);
    void onReceiveRealtimeContent(const std::string& text);
    void loadHistoryMsg(const std::string& text) { onReceive(text, std::nullopt); }
    void addSelfSendMsg(const std::string& text) { onReceive(text, std::nullopt); }

    void updateUI();
    void updateUiWithDisplayStyle(int style);
    void updateUIWithFontSize(int size);
    void updateCanSaveCCFeature();
    void updatePosition();
    void try2UpdatePostionAndParentWnd();
    void showWindow() override;
    // Detaches from the parent, closes, and refreshes the caption button.
    void close();
    bool isWindowVisible();

    void showHideCCHistoryBtnClicked();
    void scheduleOneTime2HideCCWnd();
    void try2HideCCWnd();
    void mouseUp(const ui::Event& event) override;
    void mouseEnteredView(ui::View& view) override;
    void mouseExitedView(ui::View& view) override;
    void updateShowHideCCBtn();
    void updateToolbarVisible();
    void windowDidResize(ui::Window& window) override;
    void cleanUp();

    // The width of the text's longest line in the caption font, on one line.
    double textWidth(const std::string& text) const;

    int curDisplayType() const { return m_curDisplayType; }
    int fontSize() const { return m_fontSize; }
    bool isMouseOnWnd() const { return m_isMouseOnWnd; }
    const std::optional<base::TimeTicks>& lastedCCRecvDate() const { return m_lastedCCRecvDate; }
    const std::shared_ptr<VMChatTextView>& textView() const { return m_textView; }
    const std::shared_ptr<VPMouseEvtTextView>& singleLineTextView() const { return m_singleLineTextView; }
    const std::shared_ptr<VMCCSaveToolBar>& saveToolBar() const { return m_saveCCTipBar; }
    const ui::TextFieldRef& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<VPCCScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<VMCCExtendBtn>& historyButton() const { return m_showHideCCHistoryButton; }

protected:
    VMCCRecvWndCtrl() = default;

private:
    void initSubViews();
    void makeTextViews();
    void addScrollTextView();
    void makeSaveBar();
    ui::TextAttributes captionAttributes(const ui::ParagraphStyle& style) const;
    bool loadForText();
    void afterText();
    void applyNoticeStyle();
    void applyLatestLineStyle();
    void applyHistoryStyle();
    void layoutHistory(const ui::Rect& content);
    void layoutLatestLine(const ui::Rect& content);
    std::optional<ui::Rect> referenceFrame() const;
    bool isHistoryEmpty() const;
    double lastLineAge() const;

    int m_fontSize { kDefaultFontSize };
    ui::FontRef m_textFont;
    ui::ColorRef m_textColor;
    std::shared_ptr<VPCCRecvView> m_contentView;
    ui::TextFieldRef m_titleLabel;
    std::shared_ptr<VPCCScrollView> m_scrollView;
    std::shared_ptr<VMCCExtendBtn> m_showHideCCHistoryButton;
    std::shared_ptr<VMChatTextView> m_textView;
    std::shared_ptr<VPMouseEvtTextView> m_singleLineTextView;
    int m_curDisplayType { kNotice };
    ui::ParagraphStyle m_paragraphLeftStyle;
    ui::ParagraphStyle m_singleParagraphStyle;
    bool m_isMouseOnWnd { false };
    std::optional<base::TimeTicks> m_lastedCCRecvDate;
    std::shared_ptr<VMCCSaveToolBar> m_saveCCTipBar;
};
