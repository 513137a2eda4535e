#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMImageView.h"

// A state icon of a participant row (audio, video, hand, recording ...): an
// image view that tells assistive technology what the state is (its state
// label) and, where it says more, a description. Neither kind nor title is
// read out for it.
class VMHCImageView : public VMImageView {
public:
    static std::shared_ptr<VMHCImageView> create(const ui::Rect& frame = {});

    const std::string& description() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }
    const std::string& stateLable() const { return m_stateLable; }
    void setStateLable(std::string label) { m_stateLable = std::move(label); }

    // What assistive technology reads: the state label as label, the
    // description as value description; nothing as role description or title.
    const std::string& accessibilityLabel() const { return m_stateLable; }
    const std::string& accessibilityValueDescription() const { return m_description; }
    std::string accessibilityTitle() const { return {}; }

protected:
    explicit VMHCImageView(const ui::Rect& frame);

private:
    std::string m_description;
    std::string m_stateLable;
};
