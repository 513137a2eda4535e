#pragma once

#include <memory>

#include "ui/Forward.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMButton;
class VMCCSaveToolBar;

// Told when the save bar switches between its save and saved modes.
class VMCCSaveToolBarDelegate {
public:
    virtual ~VMCCSaveToolBarDelegate() = default;
    virtual void ccSaveToolbarModeChanged(VMCCSaveToolBar& bar) = 0;
};

// The thin bar under a caption history: "Save closed caption history" asks
// the business layer to save the meeting's captions; after a save the bar
// turns green for 10 seconds, says so and offers "Show in Finder", which
// reveals the local recording folder the history went to.
class VMCCSaveToolBar : public ui::View {
public:
    static constexpr long kNoteTag = 230;
    static constexpr long kSaveButtonTag = 231;
    static constexpr long kShowInFinderTag = 232;
    static constexpr double kSavedModeSeconds = 10;

    static std::shared_ptr<VMCCSaveToolBar> create(const ui::Rect& frame);

    bool isSaveMode() const { return m_isSaveMode; }
    double bottomCornerRadius() const { return m_bottomCornerRadius; }
    void setBottomCornerRadius(double radius) { m_bottomCornerRadius = radius; }
    // 1 filled (the default), 0 flat.
    unsigned saveBtnType() const { return m_saveBtnType; }
    void setSaveBtnType(unsigned type);
    std::shared_ptr<VMCCSaveToolBarDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMCCSaveToolBarDelegate>& delegate) { m_delegate = delegate; }

    std::shared_ptr<VMButton> saveButton();
    std::shared_ptr<VMButton> showInFinderButton();
    ui::TextFieldRef noteField();

    void update2IsSaveMode(bool save);
    void schedule2SaveMode();
    void restore2SaveMode() { update2IsSaveMode(true); }
    void setFrame(const ui::Rect& frame) override;
    void saveBtnClicked();
    void showInFinderBtnClicked();
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMCCSaveToolBar(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubViews();
    void makeSaveButton();
    void makeShowInFinderButton();
    void updateUI();
    void placeSaveButton(double extraWidth, bool roundUp);

    bool m_isSaveMode { true };
    double m_bottomCornerRadius { 5 };
    unsigned m_saveBtnType { 1 };
    std::weak_ptr<VMCCSaveToolBarDelegate> m_delegate;
};
