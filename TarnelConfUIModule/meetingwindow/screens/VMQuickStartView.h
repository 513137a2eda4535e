#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "base/Subscriptions.h"
#include "ui/AttributedString.h"
#include "ui/View.h"

class VMActiveSpeakerTextView;
class VMQuickStartButton;
class VMQuickStartMgr;

// The quick-start screen: white, with up to three large buttons in a centred
// row (join audio, share, invite), the meeting's details drawn above them
// (topic, host, invitation URL with a "Copy URL" button, participant ID), a
// "copied" note and a "Talking:" line at the top. Not flipped.
class VMQuickStartView : public ui::View {
public:
    enum ButtonTag : long { JoinAudio = 0, Share = 1, Invite = 2 };
    // Seconds the "copied" note stays after a copy from this screen.
    static constexpr double kCopiedNoteSeconds = 10;

    static std::shared_ptr<VMQuickStartView> create(const ui::Rect& frame, const std::shared_ptr<VMQuickStartMgr>& manager);

    void setFrame(const ui::Rect& frame) override;
    void updateUI();
    void relayoutUI();
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    // Shows the "copied" note in place of the copy button; with automatic
    // removal it goes again 10 seconds later (a new one restarts the time).
    void switch2ShowCopyURLTip(bool autoRemove);
    bool isShowingCopyURLTip() const { return m_showCopyURLTip; }
    void activeSpeakerChanged();
    int getShowingButtonCount() const;

    void onAudioOptionButtonClicked(ui::Button& sender);
    void onShareButtonClicked(ui::Button& sender);
    void onInviteButtonClicked(ui::Button& sender);

    // The detail geometry: the bottom row's label point, a row `rows` above
    // it, and the value point beside a label point.
    ui::Point getBaseInfoPoint() const;
    static ui::Point getUpTitlePoint(ui::Point point, int rows = 1);
    static ui::Point getContentInfoPoint(ui::Point labelPoint);

    // What assistive technology reads: topic, host, URL and participant ID.
    std::string accessibilityValue() const;

    std::shared_ptr<VMQuickStartButton> buttonWithTag(long tag) const;
    const VMButtonRef& copyURLButton() const { return m_buttonCopyURL; }
    const std::shared_ptr<VMActiveSpeakerTextView>& talkingTextView() const { return m_talkingTextView; }
    void cleanUp();

protected:
    explicit VMQuickStartView(const ui::Rect& frame);

private:
    void prepareAttributes();
    void makeCopyURLButton();
    void makeButtons();
    std::shared_ptr<VMQuickStartButton> makeButton(long tag, const ui::Rect& frame, const std::string& title,
                                                   const std::string& imageStem);
    void relayoutCopyURLButton();
    void drawInfoText();
    void drawLabel(const std::string& key, ui::Point point, double lines = 1);
    void drawValue(const std::string& text, ui::Point labelPoint, const ui::TextAttributes& attributes);
    double labelLineHeight() const;
    void startCopyURLTimer();
    void onCopyURLTimer();

    std::weak_ptr<VMQuickStartMgr> m_quickStartMgr;
    ui::TextAttributes m_titleAttributes;
    ui::TextAttributes m_contentAttributes;
    ui::TextAttributes m_tipCopyURLAttributes;
    VMButtonRef m_buttonCopyURL;
    bool m_showCopyURLTip { false };
    std::shared_ptr<VMActiveSpeakerTextView> m_talkingTextView;
    base::Subscriptions m_copyURLTimer;
};
