// Saving the annotated picture into the local save folder.
#include "annotation/VMAnnotationMgr.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "annotation/VMAnnoSavedWindowCtrl.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "qorlib/QorStringConvert.h"

namespace {

// How many whiteboards and screens were saved: shared by every manager and
// only ever growing for the life of the process.
struct AnnotationSaveCounters {
    uint32_t whiteboard { 0 };
    uint32_t screen { 0 };
};

AnnotationSaveCounters* saveCounters()
{
    static base::Singleton<AnnotationSaveCounters> counters([] { return std::make_shared<AnnotationSaveCounters>(); });
    return counters.get();
}

std::string fileName(const std::string& folder, const char* kind, uint32_t index)
{
    return folder + "/" + kind + "[" + std::to_string(index) + "].png";
}

// The next file of the kind: the counter grows before it is used, and past
// every file of that name already in the folder, so a later meeting's first
// save (the counters start again in every process) does not overwrite an
// earlier meeting's picture.
std::string nextFile(const std::string& folder, const char* kind, uint32_t& counter)
{
    std::error_code error;
    std::string path;
    do
        path = fileName(folder, kind, ++counter);
    while (std::filesystem::exists(std::filesystem::path(path), error) && counter != UINT32_MAX);
    return path;
}

} // namespace

void VMAnnotationMgr::saveAnnotation()
{
    auto* api = getConfAppAPI();
    auto* annotation = api ? api->GetAnnotationObj(shareView().get()) : nullptr;
    auto* record = api ? api->GetRecordObj() : nullptr;
    auto* counters = saveCounters();
    if (!annotation || !record || !counters)
        return;
    IQorRecordAPI::QorString folderText;
    record->GetLocalSaveFolder(folderText);
    const std::string folder(folderText.view());
    if (folder.empty() || !base::isValidUtf8(folder))
        return;
    const bool whiteboard = annotation->IsWhiteboard();
    const std::string path = whiteboard ? nextFile(folder, "Whiteboard", counters->whiteboard) : nextFile(folder, "Screenshot", counters->screen);
    if (path.empty())
        return;
    annotation->SaveSnapshot(qor_utf8_to_utf32le(path));
    if (m_annoSavedWindowCtrl)
        m_annoSavedWindowCtrl->showSavedWindow();
}
