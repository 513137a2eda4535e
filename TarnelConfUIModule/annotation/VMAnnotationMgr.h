#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "annotation/panels/VMAnnoPanelDelegates.h"
#include "base/Object.h"
#include "ui/Color.h"
#include "ui/Forward.h"
#include "ui/Image.h"

class IQorAnnotationAPI;
class IQorConfMgrAPI;
class VMAnnoSavedWindowCtrl;
class VMAnnoShapePanel;
class VMAnnoSpotlightPanel;
class VMAnnoToolWindow;
class VMColorPanel;

// Annotation on one share view (none: the user's own share and whiteboard).
// It turns the user's choices in the tool window and its panels into calls
// on the business layer's annotation interface of that view (tool, colour,
// line width, text font, undo, redo, clearing, saving the picture), shows,
// places and hides the tool window and its panels, and follows tool, role
// and share changes and clicks anywhere on the screen. Every operation
// fetches the interfaces anew and does nothing without them.
class VMAnnotationMgr : public base::Object,
                        public VMAnnoShapePanelDelegate,
                        public VMAnnoSpotlightPanelDelegate,
                        public VMColorPanelDelegate,
                        public VMFontPanelDelegate {
public:
    // Tool types this module names.
    static constexpr int32_t kToolNone = 0;
    static constexpr int32_t kToolPen = 1;
    static constexpr int32_t kToolHighlighter = 2;
    static constexpr int32_t kToolSpotlight = 3;
    static constexpr int32_t kToolText = 5;
    // Tool types 1 to 30 all take the chosen colour.
    static constexpr int32_t kLastColoredTool = 30;
    // A bold text font's weight.
    static constexpr float kBoldWeight = 0.4f;
    // Tags of the tool window's buttons whose panel may stay open.
    static constexpr int32_t kSpotlightButtonTag = 4;
    static constexpr int32_t kFormatButtonTag = 10;
    static constexpr int32_t kDrawButtonTag = 11;
    static constexpr int32_t kClearButtonTag = 14;

    // The tool window (made on first show) and the saved notice (made with
    // the manager).
    static std::shared_ptr<VMAnnoToolWindow> makeToolWindow();
    static std::shared_ptr<VMAnnoSavedWindowCtrl> makeSavedWindowCtrl(const std::shared_ptr<VMAnnotationMgr>& manager);

    // Makes the format, shape and spotlight panels and the saved notice.
    static std::shared_ptr<VMAnnotationMgr> initWithShareView(const ui::ViewRef& shareView);
    ~VMAnnotationMgr() override;

    // The share view the manager annotates; null for the own-share manager.
    virtual ui::ViewRef shareView() const { return m_shareView.lock(); }
    const std::shared_ptr<VMColorPanel>& colorPanel() const { return m_colorPanel; }
    const std::shared_ptr<VMAnnoToolWindow>& toolPanel() const { return m_toolPanel; }
    const std::shared_ptr<VMAnnoShapePanel>& shapePanel() const { return m_shapePanel; }
    const std::shared_ptr<VMAnnoSpotlightPanel>& spotlightPanel() const { return m_spotlightPanel; }
    const std::shared_ptr<VMAnnoSavedWindowCtrl>& annoSavedWindowCtrl() const { return m_annoSavedWindowCtrl; }
    // The colour last chosen in the format panel; null until then.
    const ui::ColorRef& color() const { return m_color; }

    // The business layer's interfaces; null when missing.
    IQorConfMgrAPI* getConfAppAPI() const;
    IQorAnnotationAPI* getAnnotationAPI() const;

    // Tools.
    void startAnnotationWithType(int32_t toolType);
    void stopAnnotation();
    int32_t getAnnotationType() const;
    ui::ColorRef getAnnotationColor() const;
    // The pen's colour stands for no tool and the spotlight.
    ui::ColorRef getColorForAnnotateType(int32_t toolType) const;
    ui::ImageRef getColorImage() const;
    // A 24 x 24 picture of the colour in a rounded square; null for none.
    static ui::ImageRef getImageWithColor(const ui::ColorRef& color);
    int32_t getLineWidth() const;
    bool setLineWidth(int32_t width);
    int64_t getCompserVersion() override;
    virtual bool isAnnotating() const;
    bool hasAnnotateImprint() const;
    bool canUndo(bool& canUndo, bool& canRedo) const;
    // Whether a viewer can annotate the received share now.
    virtual bool isRemoteAnnotationComposerAvailable() const;
    bool shouldShowAnnotationMenu() const;
    bool isAnnotationEnable() const;
    void undoAnnotation();
    void redoAnnotation();
    void clearAllAnnotations();
    void clearMyAnnotations();
    void clearOtherAnnotations();
    // Saves the annotated picture as Whiteboard[n].png or Screenshot[n].png
    // in the local save folder.
    void saveAnnotation();

    // The tool window: shown below the sharing status window (none: below
    // the floating share controls, or against the whiteboard window).
    virtual void showAnnoToolWindowBelowStatusWindow(const ui::WindowRef& statusWindow);
    virtual void hideAnnoToolWindow();
    virtual void closeAnnoToolWindow();
    virtual bool isAnnoToolWindowShowing() const;
    void updateFitbarVisible();

    // A mouse event anywhere on the screen: closes the panels it falls outside.
    virtual void receiveCGEvent(const ui::Event& event);
    // Closes the panels and the clear menu, but the one of the tool window's
    // button with that tag.
    void closeAllPanelsExcept(int32_t buttonTag);
    void closeColorPanel();
    void closeShapePanel();
    void closeSpotlightPanel();
    void closeClearMenu();

    // Events of the rest of the module.
    virtual void annotationToolDidChanged();
    virtual void annotationUndoRedoDidChanged();
    virtual void userSendingShareStatusDidChanged();
    virtual void annotationSupportPropertyChanged();
    virtual void hostCohostDidChanged();

    // Whether viewers may not draw on the user's share, and flipping that.
    virtual bool isAttendeeAnnotateLocked() const;
    virtual void onAttendeeAnnotateLock();

    // Colours cross the annotation interface as 0x00BBGGRR.
    static ui::ColorRef QorColorToNSColor(int64_t colorValue);
    static int64_t NSColorToQorColor(const ui::ColorRef& color);

    // What the panels ask.
    void shapeDidSelected(int32_t toolType) override;
    void spotlightDidSelected(int32_t toolType) override;
    void colorPanelDidSelectColor(const ui::ColorRef& color) override;
    void colorPanelDidSelectLineWith(int64_t lineWidthIndex) override;
    void fontDidChange() override;
    void getFontIsBold(bool& bold, bool& italic, int64_t& fontSize) override;

    // Ends the windows and panels; every operation does nothing afterwards.
    virtual void cleanUp();

protected:
    // For a kind of manager of its own (a test's); it makes no panels.
    VMAnnotationMgr() = default;

private:
    ui::Rect toolWindowOrigin(const ui::WindowRef& statusWindow, const ui::Rect& toolFrame) const;
    bool isMainSharingView() const;
    bool isAuxSharingView() const;

    std::weak_ptr<ui::View> m_shareView;
    std::shared_ptr<VMColorPanel> m_colorPanel;
    std::shared_ptr<VMAnnoToolWindow> m_toolPanel;
    std::shared_ptr<VMAnnoShapePanel> m_shapePanel;
    std::shared_ptr<VMAnnoSpotlightPanel> m_spotlightPanel;
    std::shared_ptr<VMAnnoSavedWindowCtrl> m_annoSavedWindowCtrl;
    ui::ColorRef m_color;
};
