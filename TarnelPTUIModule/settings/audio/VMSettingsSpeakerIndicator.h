#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

// The hint balloon under the speaker test button: its arrow points at the
// button before a test and at the speaker menu while the test sound plays,
// with the hint that fits each moment.
class VMSettingsSpeakerIndicator : public ui::View {
public:
    static std::shared_ptr<VMSettingsSpeakerIndicator> create(const ui::Rect& frame);
    ~VMSettingsSpeakerIndicator() override;

    void awakeFromNib();
    void setIsTesting(bool testing);
    bool isTesting() const { return m_isTesting; }
    // The height of the current hint laid out in the balloon's width.
    double getStringHeight() const;
    const std::string& currentString() const { return m_isTesting ? m_selectIndicatorString : m_testIndicatorString; }
    // Where the arrow's tip sits, in the view's bounds.
    double arrowX() const;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanup();

private:
    explicit VMSettingsSpeakerIndicator(const ui::Rect& frame) : ui::View(frame) { }

    std::string m_testIndicatorString;
    std::string m_selectIndicatorString;
    bool m_isTesting { false };
};
