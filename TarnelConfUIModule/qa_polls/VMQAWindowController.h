#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class IVelaQAAnswer;
class IVelaQAComponent;
class IVelaQAQuestion;
class QAQuestionComposer;
class QAQuestionLists;
class QASettingsPopover;
class VMBackgroundView;
class VMButton;
class VMInputView;
class VMQATabView;
class VMQAUIMgr;
class VMQAView;

namespace ui {
class Button;
class TextField;
} // namespace ui

// The webinar Q&A window: one list of question blocks per tab (All and Mine
// for an attendee; Open, Answered and Dismissed for a host or panelist),
// filed from the questions and answers the Q&A manager hands it, ordered,
// counted in the tab titles and explained when empty; the attendee's
// question input and the host's Q&A settings. The window and its lists are
// made on first use, which filing also is.
class VMQAWindowController : public ui::WindowController, public ui::WindowDelegate, public ui::TextViewDelegate {
public:
    static constexpr int64_t kAllQuestionsTag = 231;
    static constexpr int64_t kMyQuestionsTag = 232;
    static constexpr int64_t kOpenTag = 233;
    static constexpr int64_t kAnsweredTag = 234;
    static constexpr int64_t kDismissedTag = 235;
    static constexpr size_t kMaxQuestionLength = 1024;

    // The window controller of `manager` (not retained).
    static std::shared_ptr<VMQAWindowController> initWithQAMgr(const std::weak_ptr<VMQAUIMgr>& manager);
    ~VMQAWindowController() override;

    std::shared_ptr<VMQAUIMgr> qaMgr() const { return m_qaMgr.lock(); }
    IVelaQAComponent* getQAComponent() const;
    // Nil for an empty id or without a component.
    IVelaQAQuestion* getQuestionById(const std::string& questionId) const;
    virtual void cleanUp();

    // ---- Layout and texts ----
    virtual void updateUI();
    void updateInputView();
    virtual void updateNoQuestionTextField();
    // Built once, for the role the user has when the window first shows.
    virtual bool needUpdateTabView() const { return m_needUpdateTabView; }
    virtual void setTabView(bool isAttendee);
    virtual void tabItemSelectedWithTag(int64_t tag);
    void updateTabView();
    virtual void becomeHost() { updateUI(); }
    virtual void loseHost() { updateUI(); }
    void voiceOverChange() { updateUI(); }

    // ---- The typing state of the attendee's question input ----
    virtual bool startTyping() const { return m_startTyping; }
    virtual void setStartTyping(bool start) { m_startTyping = start; }
    bool isTyping() const { return m_isTyping; }
    virtual void setIsTyping(bool typing) { m_isTyping = typing; }

    // ---- Filing: the business layer's items, valid during the call ----
    virtual void addQuestion(IVelaQAQuestion* question);
    virtual void addAnswer(IVelaQAAnswer* answer);
    virtual void addDismiss(IVelaQAQuestion* question);
    virtual void reopenQuestion(IVelaQAQuestion* question);
    virtual void upvoteQuestionWithId(IVelaQAQuestion* question, bool isOrderChanged);
    virtual void userStartLivingReply(IVelaQAQuestion* question);
    virtual void userEndLivingReply(IVelaQAQuestion* question);
    virtual void removeAllQAViews();
    virtual void resortAllQuestion();
    // A reload files every item between these two: the lists are ordered
    // and laid out, and the tab counts and empty-list texts brought up to
    // date, once at the end.
    void beginReload();
    void endReload();
    // Takes the answered questions out of the Open list (a panelist stopped
    // typing an answer there).
    virtual void removeAllAnsweredQAViewInOpenTab();
    // A sender's name changed: the answers of that question from `senderJid` show it.
    virtual void changeNameWithId(const std::string& senderJid, const std::string& questionId);
    // Lays out again the Answered, Dismissed, All and Mine lists that hold the question.
    void feedBackById(const std::string& questionId);
    void relayoutAllQAViews();

    // ---- Actions ----
    void onSendQuestion();
    void onCancel();
    void onOpenPopOver();
    void allowAnonymously();
    void allowAttendViewAllAction(ui::Button& sender);
    void allowAttendUpvoteAction();
    void allowAttendAnswerAction();

    // ---- Window and text delegate ----
    void windowDidResize(ui::Window& window) override;
    void windowWillMiniaturize(ui::Window& window) override;
    void windowDidDeminiaturize(ui::Window& window) override;
    void windowWillClose(ui::Window& window) override;
    void textDidChange(ui::TextView& textView) override;
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    // Keeps the reading position: at once, and again 0.5 s after the last resize.
    void resetHeight();
    void updateHeight();

    // ---- The window's parts ----
    std::shared_ptr<ui::TextField> titleTextfield() const { return m_titleTextfield; }
    ui::ViewRef qaContainer() const;
    std::shared_ptr<VMInputView> inputContainer() const { return m_inputContainer; }
    std::shared_ptr<VMQATabView> tabContainer() const { return m_tabContainer; }
    std::shared_ptr<ui::TextField> noQuestionTextField() const { return m_noQuestionTextField; }
    std::shared_ptr<ui::TextField> noQuestionMessage() const { return m_noQuestionMessage; }
    std::shared_ptr<VMButton> settingButton() const { return m_settingButton; }
    // The list of a tag; null for other tags or before the window is made.
    ui::ViewRef listOfTag(int64_t tag) const;
    QAQuestionLists* lists() const { return m_lists.get(); }
    QAQuestionComposer* composer() const { return m_composer.get(); }
    QASettingsPopover* settings() const { return m_settings.get(); }

protected:
    VMQAWindowController();
    void loadWindow() override;
    void windowDidLoad() override;

private:
    bool isAttendee() const;
    // The tab counts and empty-list texts after filing, unless a reload is on.
    void updateAfterFiling();
    void dismissPanelistBlock(const std::string& questionId, bool answered);
    // The list whose reading position a resize keeps.
    ui::ViewRef listOfSelectedTab() const;
    void buildTitleBar(ui::View& content);
    void buildEmptyListTexts(ui::View& content);
    void showEmptyListText(const char* key, bool empty, bool keepMessage);
    void layoutForPanelist(ui::View& content);
    void layoutForAttendee(ui::View& content);

    std::weak_ptr<VMQAUIMgr> m_qaMgr;
    std::unique_ptr<QAQuestionLists> m_lists;
    std::unique_ptr<QAQuestionComposer> m_composer;
    std::unique_ptr<QASettingsPopover> m_settings;
    std::shared_ptr<ui::TextField> m_titleTextfield;
    std::shared_ptr<VMBackgroundView> m_qaContainer;
    std::shared_ptr<VMInputView> m_inputContainer;
    std::shared_ptr<VMQATabView> m_tabContainer;
    std::shared_ptr<ui::TextField> m_noQuestionTextField;
    std::shared_ptr<ui::TextField> m_noQuestionMessage;
    std::shared_ptr<VMButton> m_settingButton;
    bool m_isTyping { false };
    bool m_startTyping { false };
    bool m_needUpdateTabView { false };
    bool m_reloading { false };
    base::Subscriptions m_subscriptions;
    // The pending updateHeight after a resize.
    base::Subscriptions m_heightUpdate;
};
