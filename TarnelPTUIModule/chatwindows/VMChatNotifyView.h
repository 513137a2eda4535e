#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Strings.h"
#include "chatwindows/VMChatNotifyViewDelegate.h"
#include "ui/View.h"

namespace ui {
class Button;
class LayoutManager;
class ProgressIndicator;
class TextContainer;
class TextStorage;
}

// A coloured notice bar (flipped): over a chat's message list (1 file sent,
// 2 file failed, 3 unsupported format, 4 too large, 6 muted group, 7 loading
// with a spinner, 8 could not load with a Try Again link, 13 and 14 messages
// not yet decrypted) and over the chat window's panes (9 no connection, 10
// connecting, 11 and 12 how long messages are kept, with links). Types 11 to
// 14 show a close button.
class VMChatNotifyView : public ui::View {
public:
    static constexpr uint64_t kSpinner = 7;
    static constexpr uint64_t kCannotLoad = 8;
    static constexpr uint64_t kNoConnection = 9;
    static constexpr uint64_t kConnecting = 10;
    static constexpr uint64_t kRetention = 11;
    static constexpr uint64_t kRetentionWithSettings = 12;
    static constexpr uint64_t kDecryptGeneric = 13;
    static constexpr uint64_t kDecryptNamed = 14;
    // The character attribute that carries a link's address.
    static constexpr const char* kURLAttribute = "url";

    static std::shared_ptr<VMChatNotifyView> create(const ui::Rect& frame);
    ~VMChatNotifyView() override;

    // Builds the text of the type and lays it out.
    virtual void setNotifyInfo(uint64_t type);
    virtual uint64_t notifyInfo() { return m_notifyInfo; }
    // The file or person name some texts use.
    virtual void setFileName(const std::string& name) { m_fileName = name; }
    const std::string& fileName() const { return m_fileName; }
    virtual void setIsAnimation(bool animating) { m_isAnimation = animating; }
    virtual bool isAnimation() { return m_isAnimation; }
    // The spinner of type 7: made on first use, centred.
    void addAnimation();
    virtual void startAnimation();
    virtual void stopAnimation();
    // Lays the text out for the bar's width and places the close button.
    virtual void updateLayout();
    virtual double heightOfContainer() { return m_heightOfContainer; }
    void setHeightOfContainer(double height) { m_heightOfContainer = height; }
    // Not retained.
    virtual void setDelegate(const std::shared_ptr<VMChatNotifyViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<VMChatNotifyViewDelegate> delegate() const { return m_delegate.lock(); }
    // YES for types 11 to 14; makes the close button on first need and shows or hides it.
    bool isShowButton();
    // The close button's action.
    void close();
    // The file name shortened around its middle and quoted; nil when it is
    // too short. Counts UTF-16 units and never cuts a surrogate pair apart.
    std::optional<std::string> getTruncatingNameString(uint64_t n) const;
    // The text of the two decryption notices: 13 the generic one, 14 the one
    // naming who must be online (any group member when the name is empty);
    // empty for other types.
    static std::string decryptionText(uint64_t type, const std::string& name);
    // The two link targets of the retention notices.
    static std::string learnMoreURL();
    static std::string imSettingsURL();

    const std::shared_ptr<ui::TextStorage>& content() const { return m_content; }
    const std::shared_ptr<ui::LayoutManager>& layoutManager() const { return m_layoutManager; }
    const std::shared_ptr<ui::TextContainer>& textContainer() const { return m_textContainer; }
    base::Range actionRange() const { return m_actionRange; }
    base::Range glyphRange() const { return m_glyphRange; }
    double offset() const { return m_offset; }
    const std::shared_ptr<ui::Button>& closeButton() const { return m_closeButton; }
    const std::shared_ptr<ui::ProgressIndicator>& progress() const { return m_progress; }

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMChatNotifyView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void makeTextSystem();
    void buildText(uint64_t type);
    // False when a retention notice has no time to tell (the content is its icon only).
    bool buildRetentionText(uint64_t type);
    void buildTryAgainText();
    ui::Point textOrigin() const;
    // The character under a point of the view; nil outside the text.
    std::optional<uint64_t> characterAtPoint(ui::Point point);

    uint64_t m_notifyInfo { 0 };
    std::string m_fileName;
    bool m_isAnimation { false };
    std::weak_ptr<VMChatNotifyViewDelegate> m_delegate;
    std::shared_ptr<ui::ProgressIndicator> m_progress;
    std::shared_ptr<ui::TextStorage> m_content;
    std::shared_ptr<ui::LayoutManager> m_layoutManager;
    std::shared_ptr<ui::TextContainer> m_textContainer;
    base::Range m_actionRange { base::kNotFound, 0 };
    base::Range m_glyphRange { base::kNotFound, 0 };
    double m_heightOfContainer { 0 };
    double m_offset { 10 };
    std::shared_ptr<ui::Button> m_closeButton;
};
