/*
 * Stands between the annotation panels and the annotation engine of one share view. The panels
 * report choices to the manager as their delegate; it writes tool, colour, width and font to the
 * engine and then has the tool window refresh where its display depends on them. Queries go the
 * other way and fall back to a neutral value when no engine object is available. The engine object
 * is looked up through the share view for each call and not kept. cleanUp takes the panels down
 * and then drops the view.
 */
#include "annotation/VMAnnotationMgr.h"

#include <array>
#include <utility>

#include "annotation/VMAnnoSavedWindowCtrl.h"
#include "annotation/VMAnnoToolWindow.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMColorPanel.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "ui/BitmapImageRep.h"

namespace {

constexpr int32_t kShareStatusSending = 2;

// The line-width fan-out of one index: the pen, line and shape tools take
// 2^i, the highlighter 8 x (i + 1).
constexpr std::array<int32_t, 8> kLineWidthTools { 1, 2, 11, 12, 20, 14, 18, 24 };

// Truncates instead of rounding, so 0.5 gives 127 and 1.0 gives 255. Components must lie in 0 to
// 1: the mask wraps larger ones, and 1.01 would become 257 and then 1.
uint8_t channelByte(double component) { return static_cast<uint8_t>(static_cast<int64_t>(component * 255) & 0xff); }

} // namespace

std::shared_ptr<VMAnnoToolWindow> VMAnnotationMgr::makeToolWindow() { return VMAnnoToolWindow::create(); }

std::shared_ptr<VMAnnoSavedWindowCtrl> VMAnnotationMgr::makeSavedWindowCtrl(const std::shared_ptr<VMAnnotationMgr>& manager)
{
    return VMAnnoSavedWindowCtrl::initWithManager(manager);
}

// The panels are made here and not in the constructor because they take the manager's shared_ptr
// as their delegate, and it does not exist until construction has finished.
std::shared_ptr<VMAnnotationMgr> VMAnnotationMgr::initWithShareView(const ui::ViewRef& shareView)
{
    std::shared_ptr<VMAnnotationMgr> manager(new VMAnnotationMgr());
    manager->m_shareView = shareView;
    manager->m_colorPanel = VMColorPanel::create();
    manager->m_colorPanel->setColorDelegate(manager);
    manager->m_colorPanel->setFontPanelDelegate(manager);
    manager->m_shapePanel = VMAnnoShapePanel::create();
    manager->m_shapePanel->setShapeDelegate(manager);
    manager->m_spotlightPanel = VMAnnoSpotlightPanel::create();
    manager->m_spotlightPanel->setSpotlightDelegate(manager);
    manager->m_annoSavedWindowCtrl = makeSavedWindowCtrl(manager);
    return manager;
}

VMAnnotationMgr::~VMAnnotationMgr() = default;

// Each member is emptied before its object is cleaned up, so a callback arriving meanwhile finds
// null and is skipped by the checks in the handlers. A second call finds nothing left to do.
void VMAnnotationMgr::cleanUp()
{
    if (auto saved = std::exchange(m_annoSavedWindowCtrl, nullptr))
        saved->cleanUp();
    if (auto format = std::exchange(m_colorPanel, nullptr))
        format->cleanUp();
    m_color = nullptr;
    if (auto tool = std::exchange(m_toolPanel, nullptr))
        tool->cleanUp();
    if (auto shape = std::exchange(m_shapePanel, nullptr))
        shape->cleanUp();
    if (auto spotlight = std::exchange(m_spotlightPanel, nullptr))
        spotlight->cleanUp();
    // Dropped last, so the panels can still reach the annotation object while they are cleaned up.
    m_shareView.reset();
}

IQorConfMgrAPI* VMAnnotationMgr::getConfAppAPI() const { return VMConfHelper::getConfApi(); }

// Null without a conference API or when it has no annotation object for this view, so callers must
// test the result.
IQorAnnotationAPI* VMAnnotationMgr::getAnnotationAPI() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetAnnotationObj(shareView().get()) : nullptr;
}

void VMAnnotationMgr::startAnnotationWithType(int32_t toolType)
{
    if (auto* annotation = getAnnotationAPI())
        annotation->SetToolType(toolType);
    // Refreshed after the engine has the new tool, since the window should show the current state.
    // stopAnnotation comes through here too, so choosing no tool also updates it.
    if (m_toolPanel)
        m_toolPanel->updateUI();
}

void VMAnnotationMgr::stopAnnotation() { startAnnotationWithType(kToolNone); }

int32_t VMAnnotationMgr::getAnnotationType() const
{
    auto* annotation = getAnnotationAPI();
    int32_t type = 0;
    // Reads as (annotation && call succeeded) ? type : 0, so a missing engine and a failed query
    // both give 0.
    return annotation && annotation->GetToolType(type) ? type : 0;
}

ui::ColorRef VMAnnotationMgr::getAnnotationColor() const { return getColorForAnnotateType(getAnnotationType()); }

ui::ColorRef VMAnnotationMgr::getColorForAnnotateType(int32_t toolType) const
{
    auto* annotation = getAnnotationAPI();
    if (!annotation)
        return nullptr;
    // With no tool or the spotlight active, the pen's colour is reported, so the colour button
    // still has something to show.
    const int32_t asked = toolType == kToolNone || toolType == kToolSpotlight ? kToolPen : toolType;
    int64_t value = 0;
    return annotation->GetToolColor(asked, value) ? QorColorToNSColor(value) : nullptr;
}

ui::ImageRef VMAnnotationMgr::getColorImage() const { return getImageWithColor(getAnnotationColor()); }

// A 16 x 16 square at (4, 4) with its corner pixels left out (radius 2).
ui::ImageRef VMAnnotationMgr::getImageWithColor(const ui::ColorRef& color)
{
    if (!color)
        return nullptr;
    constexpr int kSide = 24;
    constexpr int kInset = 4;
    constexpr int kSquare = 16;
    auto bitmap = ui::BitmapImageRep::create(kSide, kSide);
    const ui::BitmapImageRep::Pixel pixel { channelByte(color->redComponent()), channelByte(color->greenComponent()),
                                            channelByte(color->blueComponent()), channelByte(color->alphaComponent()) };
    for (int y = 0; y < kSquare; ++y)
        for (int x = 0; x < kSquare; ++x) {
            // Leaves out 4 of the 256 pixels and sets 252, in rows and columns 4 to 19. The 4
            // pixels around the square are untouched, as 4 + 16 + 4 = 24.
            const bool corner = (x == 0 || x == kSquare - 1) && (y == 0 || y == kSquare - 1);
            if (!corner)
                bitmap->setColorAt(kInset + x, kInset + y, pixel);
        }
    return ui::Image::imageWithBitmap(bitmap);
}

// Reports the pen's width when no tool is active, and 1 when the engine is missing or the query
// fails.
int32_t VMAnnotationMgr::getLineWidth() const
{
    auto* annotation = getAnnotationAPI();
    if (!annotation)
        return 1;
    const int32_t type = getAnnotationType();
    int32_t width = 0;
    return annotation->GetToolLineWidth(type == kToolNone ? kToolPen : type, width) ? width : 1;
}

// Changes the pen alone; colorPanelDidSelectLineWith is the one that sets a width for the whole
// group of tools.
bool VMAnnotationMgr::setLineWidth(int32_t width)
{
    auto* annotation = getAnnotationAPI();
    return annotation && annotation->SetToolLineWidth(kToolPen, width) != 0;
}

int64_t VMAnnotationMgr::getCompserVersion()
{
    int64_t version = 0;
    if (auto* annotation = getAnnotationAPI())
        annotation->GetComposerVersion(version);
    return version;
}

bool VMAnnotationMgr::isAnnotating() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !(helper->isSendingSharing() || helper->isReceivingSharing()))
        return false;
    auto* annotation = getAnnotationAPI();
    int32_t type = 0;
    // Asks the engine directly instead of using getAnnotationType, so a failed query counts as not
    // annotating and its fallback 0 is not taken for a tool.
    return annotation && annotation->GetToolType(type) && type != kToolNone;
}

bool VMAnnotationMgr::hasAnnotateImprint() const
{
    bool imprint = false;
    if (auto* annotation = getAnnotationAPI())
        annotation->HasImprint(imprint);
    return imprint;
}

// The return value says whether the query succeeded, not whether there is something to undo. On
// failure both arguments keep the values the caller gave them.
bool VMAnnotationMgr::canUndo(bool& canUndo, bool& canRedo) const
{
    auto* annotation = getAnnotationAPI();
    bool undo = false;
    bool redo = false;
    if (!annotation || !annotation->CanUndoRedo(undo, redo))
        return false;
    canUndo = undo;
    canRedo = redo;
    return true;
}

bool VMAnnotationMgr::isRemoteAnnotationComposerAvailable() const
{
    auto* annotation = getAnnotationAPI();
    if (!annotation)
        return false;
    int32_t state = 0;
    annotation->GetComposerState(state);
    int32_t info = 0;
    int32_t remote = 0;
    annotation->GetRemoteComposerInfo(info, remote);
    return state == 0 && remote != 0;
}

// Either condition is enough: a remote composer that can be used, or a share of one's own that is
// being sent.
bool VMAnnotationMgr::shouldShowAnnotationMenu() const
{
    if (isRemoteAnnotationComposerAvailable())
        return true;
    auto* api = getConfAppAPI();
    auto* share = api ? api->GetShareObj() : nullptr;
    return share && share->GetShareStatus() == kShareStatusSending;
}

bool VMAnnotationMgr::isAnnotationEnable() const
{
    auto* context = VMConfHelper::getConfContext();
    // The engine reports the inverse, that annotation is off; without a context annotation counts
    // as disabled.
    return context && context->IsAnnotationOff() == 0;
}

void VMAnnotationMgr::undoAnnotation()
{
    if (auto* annotation = getAnnotationAPI())
        annotation->Undo();
}

void VMAnnotationMgr::redoAnnotation()
{
    if (auto* annotation = getAnnotationAPI())
        annotation->Redo();
}

void VMAnnotationMgr::clearAllAnnotations()
{
    if (auto* annotation = getAnnotationAPI())
        annotation->ClearAll();
}

void VMAnnotationMgr::clearMyAnnotations()
{
    if (auto* annotation = getAnnotationAPI())
        annotation->ClearMine();
}

void VMAnnotationMgr::clearOtherAnnotations()
{
    if (auto* annotation = getAnnotationAPI())
        annotation->ClearOthers();
}

bool VMAnnotationMgr::isAttendeeAnnotateLocked() const
{
    auto* api = getConfAppAPI();
    auto* share = api ? api->GetShareObj() : nullptr;
    return share && share->IsAttendeeAnnotateLocked();
}

void VMAnnotationMgr::onAttendeeAnnotateLock()
{
    // Reads the present state and writes its opposite, so each call toggles the lock. Without a
    // share object nothing happens.
    const bool locked = isAttendeeAnnotateLocked();
    auto* api = getConfAppAPI();
    if (auto* share = api ? api->GetShareObj() : nullptr)
        share->SetAttendeeAnnotateLocked(!locked);
}

// Red is in the lowest byte, green in the next and blue in the third, so 0xFF8000 gives blue 1,
// green 128 / 255 and red 0. Higher bits are ignored and the colour is always opaque.
ui::ColorRef VMAnnotationMgr::QorColorToNSColor(int64_t colorValue)
{
    const auto value = static_cast<uint64_t>(colorValue);
    return ui::Color::colorWithDeviceRed(static_cast<double>(value & 0xff) / 255, static_cast<double>((value >> 8) & 0xff) / 255,
                                         static_cast<double>((value >> 16) & 0xff) / 255, 1);
}

// The reverse packing, with alpha dropped: red 1, green 0.5 and blue 0 give 255 + 127 * 256 =
// 32767. A null colour gives 0, which reads back as black.
int64_t VMAnnotationMgr::NSColorToQorColor(const ui::ColorRef& color)
{
    if (!color)
        return 0;
    return static_cast<int64_t>(channelByte(color->redComponent())) | static_cast<int64_t>(channelByte(color->greenComponent())) << 8
           | static_cast<int64_t>(channelByte(color->blueComponent())) << 16;
}

void VMAnnotationMgr::shapeDidSelected(int32_t toolType)
{
    startAnnotationWithType(toolType);
    if (m_shapePanel)
        m_shapePanel->orderOut();
}

void VMAnnotationMgr::spotlightDidSelected(int32_t toolType)
{
    startAnnotationWithType(toolType);
    if (m_spotlightPanel)
        m_spotlightPanel->orderOut();
}

void VMAnnotationMgr::colorPanelDidSelectColor(const ui::ColorRef& color)
{
    if (!color)
        return;
    // Remembered before the engine is looked up, because fontDidChange uses it for the text colour
    // even if no engine was there at this moment.
    m_color = color;
    const int64_t value = NSColorToQorColor(color);
    auto* annotation = getAnnotationAPI();
    if (!annotation)
        return;
    // The whole range of coloured tools gets the same value, so switching tools keeps the chosen
    // colour.
    for (int32_t type = kToolPen; type <= kLastColoredTool; ++type)
        annotation->SetToolColor(type, value);
    if (m_toolPanel)
        m_toolPanel->updateUI();
}

void VMAnnotationMgr::colorPanelDidSelectLineWith(int64_t lineWidthIndex)
{
    auto* annotation = getAnnotationAPI();
    // The unsigned cast turns -1 into 4294967295, so the single test against 3 rejects negative
    // indexes as well.
    const auto index = static_cast<uint32_t>(lineWidthIndex);
    if (!annotation || index > 3)
        return;
    // Index 2 gives 4 for the pen, line and shape tools and 8 * 3 = 24 for the highlighter; index
    // 3 gives 8 and 32.
    const int32_t width = 1 << index;
    const int32_t highlighter = 8 * static_cast<int32_t>(index + 1);
    for (int32_t type : kLineWidthTools)
        annotation->SetToolLineWidth(type, type == kToolHighlighter ? highlighter : width);
}

void VMAnnotationMgr::fontDidChange()
{
    auto* annotation = getAnnotationAPI();
    if (!annotation || !m_colorPanel)
        return;
    // Size and style come from the panel and the colour from the last one picked; before any pick
    // m_color is null and 0 is sent.
    annotation->SetTextFont(IQorAnnotationAPI::QorString(""), static_cast<int32_t>(m_colorPanel->fontSize()), NSColorToQorColor(m_color),
                            m_colorPanel->italic() ? 1 : 0, m_colorPanel->bold() ? kBoldWeight : 0.0f);
}

void VMAnnotationMgr::getFontIsBold(bool& bold, bool& italic, int64_t& fontSize)
{
    auto* annotation = getAnnotationAPI();
    if (!annotation)
        return;
    IQorAnnotationAPI::QorString name;
    int32_t size = 0;
    int64_t color = 0;
    int32_t italicFlag = 0;
    float weight = 0;
    annotation->GetTextFont(name, size, color, italicFlag, weight);
    // The exact comparison works because fontDidChange sends either kBoldWeight itself or 0; any
    // other weight reads as not bold.
    bold = weight == kBoldWeight;
    italic = (italicFlag & 1) != 0;
    fontSize = size;
}
