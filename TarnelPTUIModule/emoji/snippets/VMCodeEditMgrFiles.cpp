/*
 * Writes the files of a code snippet and packs them into one archive. The two create methods check
 * their arguments and differ only in the folder they choose; writeCodeSnippetFiles then writes
 * four files, stores their paths in the editor view and calls zipCodeSnippetFiles, which takes the
 * paths from that view. The paths must therefore be set before the archive is made.
 */
#include "emoji/VMCodeEditMgr.h"

#include <system_error>

#include "base/ToolRun.h"
#include "core/CodeSnippetFiles.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/snippets/SnippetExport.h"

// The files of a snippet: the two renderings, the code file and the
// description, written through the bridge, and the archive of all four.

namespace {

constexpr const char* kCodeEditMgrZipTool = "/usr/bin/zip";

} // namespace

bool VMCodeEditMgr::createCodeSnippetFile(const std::string& name, int64_t fileLength, const std::string& extension,
                                          int64_t totalLine, const std::string& languageName)
{
    if (name.empty() || extension.empty() || totalLine == 0 || fileLength == 0 || languageName.empty())
        return false;
    auto window = codeEditorWindow();
    // Without an editor window the session is empty, and the folder is asked for with that.
    const std::string session = window ? window->attachedSession() : std::string();
    return writeCodeSnippetFiles(VMCodeSnippetUploadDownloadMgr::codeSnippetFileDir(session, std::nullopt), name, fileLength,
                                 extension, totalLine, languageName);
}

// Like createCodeSnippetFile, but the folder depends on the message id as well as on the session.
bool VMCodeEditMgr::createEditCodeSnippetFile(const std::string& name, int64_t fileLength, const std::string& extension,
                                              int64_t totalLine, const std::string& languageName, const std::string& msgId)
{
    if (name.empty() || extension.empty() || totalLine == 0 || fileLength == 0 || languageName.empty())
        return false;
    auto window = codeEditorWindow();
    const std::string session = window ? window->attachedSession() : std::string();
    return writeCodeSnippetFiles(VMCodeSnippetUploadDownloadMgr::editCodeSnippetWebFileIdDir(session, msgId), name, fileLength,
                                 extension, totalLine, languageName);
}

bool VMCodeEditMgr::writeCodeSnippetFiles(const std::optional<std::string>& folder, const std::string& name, int64_t fileLength,
                                          const std::string& extension, int64_t totalLine, const std::string& languageName)
{
    // No folder means that nothing is written.
    if (!folder || folder->empty())
        return false;
    const std::filesystem::path base = std::filesystem::path(*folder) / name;
    // The extension is appended as it stands, so it must bring its own dot: "main" and ".cpp" give
    // main.cpp, next to main._rtf, main._html and main._properties.
    const std::string codeFile = base.string() + extension;
    const std::string rtfFile = base.string() + "._rtf";
    const std::string htmlFile = base.string() + "._html";
    const std::string propertyFile = base.string() + "._properties";
    ISourceEditController* bridge = codeEditController();
    // The chain stops at the first failure, and files written before it stay on disk. ExportToRTF
    // comes first and refuses a null bridge, so the later writers are not reached without one. The
    // file length is the position where the RTF text ends.
    const bool written = SnippetExport::ExportToRTF(bridge, rtfFile, fileLength) && SnippetExport::ExportToHTML(bridge, htmlFile)
        && CodeSnippetFiles::save_code_editor_text_to_file(bridge, codeFile)
        && CodeSnippetFiles::write_code_snippet_property_file(propertyFile, { "", languageName.c_str(), totalLine });
    auto view = editorView();
    if (!written || !view)
        return false;
    view->setCodeFileFullPath(codeFile);
    view->setRtfFullPath(rtfFile);
    view->setHtmlFullPath(htmlFile);
    view->setPropertyFullPath(propertyFile);
    return zipCodeSnippetFiles();
}

// The zip tool runs in the snippet's folder, so that the archive holds the
// bare names; the process's own working directory is never changed.
bool VMCodeEditMgr::zipCodeSnippetFiles()
{
    auto view = editorView();
    if (!view)
        return false;
    const std::filesystem::path codeFile = view->codeFileFullPath();
    const std::filesystem::path pieces[] = { codeFile, view->rtfFullPath(), view->htmlFullPath(), view->propertyFullPath() };
    std::error_code error;
    // The archive is only made from a complete set; one empty path or absent file ends the
    // attempt.
    for (const std::filesystem::path& piece : pieces)
        if (piece.empty() || !std::filesystem::exists(piece, error))
            return false;
    const std::filesystem::path folder = codeFile.parent_path();
    const std::string archiveName = codeFile.filename().string() + ".zip";
    // The zip tool adds to an archive that already exists, so an old one is removed to keep its
    // entries out. For main.cpp the name is main.cpp.zip.
    std::filesystem::remove(folder / archiveName, error);
    const std::optional<int> status = base::runToolAndWait(
        kCodeEditMgrZipTool,
        { archiveName, "-r", pieces[0].filename().string(), pieces[1].filename().string(), pieces[2].filename().string(),
          pieces[3].filename().string() },
        folder);
    // Set whether or not the tool succeeded, so a caller has to go by the return value, not by
    // this path.
    view->setZipFullPath((folder / archiveName).string());
    // An empty status does not equal 0, so a run without an exit status counts as a failure too.
    return status == 0 && std::filesystem::exists(folder / archiveName, error);
}
