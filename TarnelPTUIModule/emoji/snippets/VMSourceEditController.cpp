/*
 * Passes the calls of the snippet writers on to the editor view of the shared manager's window.
 * The view is looked up again for each call and no pointer to it is kept here, so the window may
 * come and go between calls.
 */
#include "emoji/snippets/VMSourceEditController.h"

#include "emoji/VMCodeEditMgr.h"

namespace {

// The shared pointer returned keeps the view alive until the caller's operation is done.
std::shared_ptr<VMCodeEditorView> sourceEditControllerView()
{
    VMCodeEditMgr* manager = VMCodeEditMgr::sharedInstance();
    std::shared_ptr<VMCodeEditorWnd> window = manager ? manager->codeEditorWindow() : nullptr;
    return window ? window->codeEditView() : nullptr;
}

} // namespace

PropSetFile* VMSourceEditController::Props()
{
    VMCodeEditMgr* manager = VMCodeEditMgr::sharedInstance();
    return manager ? manager->props() : nullptr;
}

intptr_t VMSourceEditController::LengthDocument()
{
    auto view = sourceEditControllerView();
    return view ? view->lengthDocument() : 0;
}

StyleDefinition VMSourceEditController::StyleDefinitionFor(int style)
{
    auto view = sourceEditControllerView();
    // A default definition has no bit set in `specified`, so a writer treats the style as
    // unspecified.
    return view ? view->styleDefinitionFor(style) : StyleDefinition();
}

intptr_t VMSourceEditController::Call(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    auto view = sourceEditControllerView();
    // A missing view answers 0, which a caller cannot tell from a real result of 0.
    return view ? view->call(message, wParam, lParam) : 0;
}

void* VMSourceEditController::CallReturnPointer(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    auto view = sourceEditControllerView();
    return view ? view->callReturnPointer(message, wParam, lParam) : nullptr;
}

intptr_t VMSourceEditController::CallString(uint32_t message, uintptr_t wParam, char* lParam)
{
    auto view = sourceEditControllerView();
    return view ? view->callString(message, wParam, lParam) : 0;
}

intptr_t VMSourceEditController::CallString2(uint32_t message, uintptr_t wParam, char* lParam)
{
    return CallString(message, wParam, lParam);
}
