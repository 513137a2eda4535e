#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "ui/AttributedString.h"
#include "ui/OpenPanel.h"

class VMBlockView;

// An open panel that shows a warning in a strip across the top of its
// content, above the file browser, in place of the panel's message line.
// The message line only makes room: it holds nothing, one space or up to
// three line breaks, so that the panel's own controls move below the strip.
class VMOpenPanel : public ui::OpenPanel {
public:
    static std::shared_ptr<VMOpenPanel> create();
    ~VMOpenPanel() override;

    // The strip's text; the panel's message line is not touched.
    void setMessage(std::string message) override;
    const std::string& tipMessage() const { return m_tipMessage; }
    void showTipView();
    void hideTipView();
    std::shared_ptr<VMBlockView> tipView() const { return m_tipView; }
    const ui::TextAttributes& tipAttributes() const { return m_attribute; }

    // The text's bounding box at most min(550, bounds width - 60) wide,
    // grown by 10 and rounded up; zero without a text.
    static ui::Rect rectForTitle(const ui::AttributedString* title, const ui::Rect& bounds);

    void cleanUp();

protected:
    VMOpenPanel();

private:
    void init();
    void initTipView();
    void updateTipViewSize();
    void drawTip(const ui::Rect& bounds);
    void p_windowDidResize();

    std::shared_ptr<VMBlockView> m_tipView;
    std::string m_tipMessage;
    ui::TextAttributes m_attribute;
    base::Subscriptions m_subscriptions;
};
