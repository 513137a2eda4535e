/*
 * Runs the conversion of queued recordings behind one small progress window. Launch arguments,
 * open-file requests and notifications all end in addTranscodeFile, which keys each entry by its
 * folder path with a trailing slash. startTranscdeFile hands an entry to the manager in
 * m_transcodeMgr, which a repeating timer keeps beating. The outcome comes back through
 * finishTranscoding or transcodingFailedWithFile, which take the entry off the queue and start the
 * new head, or end the program or show the folder window once nothing is left. initObjects has to
 * run before anything is queued, and cleanUp undoes it.
 */
#include "transcode/TranscodeWindowController.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <unistd.h>

#include "base/CodeBundle.h"
#include "base/Dispatch.h"
#include "base/RunLoop.h"
#include "base/Timer.h"
#include "transcode/TranscodeFolderController.h"
#include "transcode/TranscodeLaunchOptions.h"
#include "transcode/TranscodeLog.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

constexpr const char* kStringsTable = "InfoPlist";

// The path as the media bundle takes it: its text and its length with the NUL.
int bundleLength(const std::string& path) { return static_cast<int>(path.size() + 1); }

} // namespace

// ---- Making and ending ----

std::shared_ptr<TranscodeWindowController> TranscodeWindowController::create()
{
    // init runs only once a shared_ptr owns the object, because loadWindow hands out self() as the
    // window's delegate. The same work cannot move into the constructor.
    auto controller = std::shared_ptr<TranscodeWindowController>(new TranscodeWindowController());
    controller->init();
    return controller;
}

TranscodeWindowController::~TranscodeWindowController()
{
    // cleanUp resets both members, so an explicit cleanUp beforehand makes this a no-op.
    // finishQueue stops only the timer, and then the manager still brings cleanUp about here.
    if (m_transcodeMgr || m_timer)
        cleanUp();
}

void TranscodeWindowController::init()
{
    window();
    initObjects();
    if (auto w = window())
        w->center();
}

void TranscodeWindowController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, 480, 150), ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable);
    // Kept for showing again: closing asks whether to quit, and Cancel brings it back.
    w->setReleasedWhenClosed(false);
    // Both text labels start empty; setWindowTexts fills them in later, at the end of a launch
    // that found something to convert.
    m_convertTextField = ui::TextField::labelWithString({});
    m_convertTextField->setFrame(ui::Rect(20, 110, 440, 20));
    m_progressBar = ui::ProgressIndicator::create(ui::Rect(20, 75, 380, 20));
    // The range matches the whole percents, 0 to 100, that updateTranscodingFileWithName sets.
    m_progressBar->setMinValue(0);
    m_progressBar->setMaxValue(100);
    m_percentageField = ui::TextField::labelWithString("0%");
    m_percentageField->setFrame(ui::Rect(410, 75, 50, 20));
    m_locateFolderTextField = ui::TextField::wrappingLabelWithString({});
    m_locateFolderTextField->setFrame(ui::Rect(20, 15, 440, 45));
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_convertTextField, m_progressBar, m_percentageField, m_locateFolderTextField })
        w->contentView()->addSubview(view);
    setWindow(w);
    w->setDelegate(self<TranscodeWindowController>());
}

void TranscodeWindowController::initObjects()
{
    transcodeLog("[TranscodeWindowController initObjects]");
    // The queue exists only from here until cleanUp resets it. addTranscodeFile and indexOfFile
    // test for it and treat its absence as nothing to do and not found.
    m_filesArray.emplace();
    m_transcodeMgr = std::make_unique<TranscodeMgr>();
    m_transcodeMgr->LoadBundle();
    // The manager gets a plain pointer back to its owner. This object holds the manager in a
    // unique_ptr and drops it in cleanUp, so the pointer is not meant to be used beyond that.
    m_transcodeMgr->setOwner(this);
    // The handler captures a bare this, so the subscription has to end before the object does;
    // cancelAll in cleanUp sees to that.
    m_subscriptions.observeDistributed(kNewTranscodeFileNotification, {}, [this](const base::Notification& notification) {
        newTranscodeFileArrivedNotification(notification);
    });
    // Also sets m_originalFilesCount to zero, so it belongs before the first addTranscodeFile.
    // Restarting the timer with recordings queued would lose the total that shownPercentage scales
    // by.
    startTimer();
}

void TranscodeWindowController::cleanUp()
{
    // Has to come first: the log is replaced by a fresh one a few lines below, and the codes
    // collected so far would be lost.
    writeErrorMessage();
    stopTimer();
    m_filesArray.reset();
    m_errorLog = TranscodeErrorLog();
    m_transcodeMgr.reset();
    if (m_folderController) {
        // The folder controller was given a plain pointer to this object through setAppMgr, so it
        // is wound up here while this object still exists.
        m_folderController->cleanUp();
        m_folderController.reset();
    }
    // Ends observing new files.
    m_subscriptions.cancelAll();
}

std::filesystem::path TranscodeWindowController::createErrorFile() const
{
    auto now = static_cast<std::time_t>(base::RunLoop::main()->clock().wallSeconds());
    return TranscodeErrorLog::createErrorFile(now);
}

void TranscodeWindowController::writeErrorMessage()
{
    // The file is created only as the argument of this call, so a run without errors leaves no
    // error file behind.
    if (!m_errorLog.errorArray().empty())
        m_errorLog.writeErrorMessage(createErrorFile());
}

void TranscodeWindowController::terminateApplication()
{
    if (auto* app = ui::Application::sharedApplication())
        app->terminate();
}

// ---- Launching ----

void TranscodeWindowController::initTranscodeParams(const std::vector<std::string>& arguments)
{
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
    for (size_t i = 0; i < arguments.size(); ++i)
        transcodeLogf("Transcode launch: [%d]%s", static_cast<int>(i), arguments[i].c_str());
    readLaunchArguments(arguments);
    // The queue may already hold recordings from open-file requests, since applicationOpenFile
    // queues without starting anything. Only when neither source gave one does the program end
    // here.
    if (queuedCount() == 0) {
        transcodeLog("applicationDidFinishLaunching, filesArray is nil");
        terminateApplication();
        return;
    }
    // Starts the head only; later entries get their turn through startHead. A head marked to be
    // played may already be converted, in which case this call plays it and drops it from the
    // queue.
    startTranscdeFile(m_filesArray->front());
    setWindowTexts();
}

void TranscodeWindowController::readLaunchArguments(const std::vector<std::string>& arguments)
{
    auto options = TranscodeLaunchOptions::parse(arguments);
    // Without values the flags keep what they had and nothing is queued, which leaves the decision
    // to the queue check in initTranscodeParams.
    if (!options.hasValues)
        return;
    m_shouldOpenFinder = options.shouldOpenFinder;
    m_shouldPlay = options.shouldPlay;
    m_isSignOn = options.isSignOn;
    m_fileId = options.fileId;
    m_shouldShare = options.shouldShare;
    // There are two separate play flags. The one passed here belongs to the entry and makes
    // startTranscdeFile look for a finished movie before converting; m_shouldPlay makes
    // finishTranscoding play the movie after converting.
    for (const auto& path : options.paths)
        addTranscodeFile(path, options.pathsShouldPlay);
}

std::filesystem::path TranscodeWindowController::modifyBundlePSO() const { return base::CodeBundle::mainBundlePath(); }

std::string TranscodeWindowController::localizedString(const std::string& key) const
{
    // The English sentence itself is the lookup key, so rewording a message in this class also
    // changes the key the strings table must hold.
    return base::CodeBundle::localizedString(modifyBundlePSO(), key, {}, kStringsTable);
}

void TranscodeWindowController::setWindowTexts()
{
    if (auto w = window())
        w->setTitle(localizedString("Vela - Converting meeting recording"));
    if (m_convertTextField)
        m_convertTextField->setStringValue(localizedString("You have a recording that needs to be converted before viewing"));
    if (m_locateFolderTextField)
        m_locateFolderTextField->setStringValue(
            localizedString("You may convert your recording later by double clicking .vela file located in the recording folder."));
}

bool TranscodeWindowController::applicationOpenFile(const std::string& path)
{
    transcodeLog("[TranscodeWindowController applicationOpenFile], file:" + path);
    if (path.empty()) {
        transcodeLog("[TranscodeWindowController applicationOpenFile], file path is wrong");
        return false;
    }
    // The queue holds folders, so the file name is cut off: "/rec/A/meeting.vela" gives "/rec/A",
    // which addTranscodeFile turns into the key "/rec/A/". A name without any slash has no folder
    // to queue and is refused.
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    // addTranscodeFile returns nothing, so the count before and after tells whether it added an
    // entry. For a folder already queued the count stays the same, and the recording set on some
    // other last entry is not overwritten.
    const size_t queued = queuedCount();
    addTranscodeFile(path.substr(0, slash), true);
    // The recording opened is the one converted, not the folder's first.
    if (queuedCount() > queued && std::filesystem::path(path).extension() == ".vela")
        m_filesArray->back()->setRecording(path);
    return true;
}

void TranscodeWindowController::newTranscodeFileArrivedNotification(const base::Notification& notification)
{
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
    const auto& userInfo = notification.userInfo();
    // Stays null when the notification has no user info or "file_array" is not an array; both
    // count as no files. The "play" value read below applies to every path in the array.
    const base::Array* files = userInfo ? (*userInfo)["file_array"].array() : nullptr;
    if (!files || files->empty())
        return;
    bool play = (*userInfo)["play"].boolValue();
    for (const auto& file : *files) {
        // An element that is not a string is logged and passed over, so one bad element does not
        // cost the others their place. Queuing starts nothing by itself: a waiting entry begins
        // when those ahead of it are done.
        if (const std::string* path = file.string())
            addTranscodeFile(*path, play);
        else
            transcodeLog("[TranscodeWindowController newTranscodeFileArrivedNotification], not a path: " + file.description());
    }
}

// ---- The queue ----

void TranscodeWindowController::addTranscodeFile(const std::string& path, bool shouldPlay)
{
    if (path.empty()) {
        transcodeLog("[TranscodeWindowController addTranscodeFile], file path is nil");
        return;
    }
    // Entries are compared as plain text, so the slash is made uniform first: "/rec/A" and
    // "/rec/A/" both become "/rec/A/" and count as one recording. playFileWithPath also relies on
    // it when it appends a file name.
    std::string filePath = path.back() == '/' ? path : path + "/";
    transcodeLogf("[TranscodeWindowController addTranscodeFile], filePath=%s, shouldPlay=%d", filePath.c_str(), shouldPlay ? 1 : 0);
    if (!m_filesArray)
        return;
    if (indexOfFile(filePath) >= 0) {
        transcodeLog("[TranscodeWindowController addTranscodeFile], file alreasy exist");
        return;
    }
    m_filesArray->push_back(TranscodeFile::create(filePath, shouldPlay));
    // Counts the recordings added and is not lowered when one leaves the queue. The difference
    // from the queue's length is the number already dealt with, which shownPercentage needs.
    ++m_originalFilesCount;
}

std::shared_ptr<TranscodeFile> TranscodeWindowController::fileWithPath(const std::string& path) const
{
    int index = indexOfFile(path);
    // An index of zero or more implies that the queue exists, since indexOfFile answers -1 without
    // one; the dereference depends on that.
    return index < 0 ? nullptr : (*m_filesArray)[static_cast<size_t>(index)];
}

int TranscodeWindowController::indexOfFile(const std::string& path) const
{
    if (!m_filesArray)
        return -1;
    auto found = std::find_if(m_filesArray->begin(), m_filesArray->end(), [&](const auto& f) { return f->fileName() == path; });
    return found == m_filesArray->end() ? -1 : static_cast<int>(found - m_filesArray->begin());
}

std::string TranscodeWindowController::bundlePathOf(const std::string& fileName) const
{
    // Turns a queue key into the path the manager was given for that entry, so that starting,
    // stopping and asking all name it alike. It needs the entry still queued; otherwise the key
    // itself comes back.
    auto file = fileWithPath(fileName);
    return file ? file->bundlePath() : fileName;
}

std::string TranscodeWindowController::queueKeyOf(const std::string& reportedPath) const
{
    // The reverse of bundlePathOf: a report may name the recording file, while the queue is keyed
    // by folder. "/rec/A/meeting.vela" becomes "/rec/A/" if that entry has it as its recording; a
    // path that matches no recording passes through unchanged.
    if (m_filesArray)
        for (const auto& file : *m_filesArray)
            if (!file->recording().empty() && file->recording() == reportedPath)
                return file->fileName();
    return reportedPath;
}

void TranscodeWindowController::removeFile(const std::string& path)
{
    int index = indexOfFile(path);
    if (index >= 0)
        m_filesArray->erase(m_filesArray->begin() + index);
}

void TranscodeWindowController::startHead()
{
    if (queuedCount() > 0)
        startTranscdeFile(m_filesArray->front());
}

void TranscodeWindowController::startTranscdeFile(const std::shared_ptr<TranscodeFile>& inFile)
{
    if (!inFile) {
        transcodeLog("[TranscodeWindowController startTranscdeFile], inFile is nil");
        return;
    }
    if (inFile->fileName().empty()) {
        transcodeLog("[TranscodeWindowController startTranscdeFile], file path is nil");
        return;
    }
    // inFile may refer to the queue's own front element, which playFileBeforeConverting erases
    // before it returns true, possibly after starting the next entry. Hence the immediate return,
    // with no further use of inFile.
    if (m_transcodeMgr && inFile->shouldPlay() && playFileBeforeConverting(inFile))
        return;
    showProgressWindow();
    if (!m_transcodeMgr) {
        transcodeLog("[TranscodeWindowController startTranscdeFile], transcodeMgr is nil");
        return;
    }
    transcodeLog("[TranscodeWindowController startTranscdeFile]");
    const std::string& path = inFile->bundlePath();
    m_transcodeMgr->StartTranscoding(path.c_str(), bundleLength(path));
}

// A recording already converted is played at once; one the bundle cannot
// tell about is not converted. True when the recording was dealt with so.
bool TranscodeWindowController::playFileBeforeConverting(const std::shared_ptr<TranscodeFile>& file)
{
    // A copy, because it is still needed by dropFileAndGoOn, which removes the entry. The asked
    // path below is used only while the entry is still queued.
    std::string path = file->fileName();
    const std::string& asked = file->bundlePath();
    ttn_transcode_info info {};
    // Three outcomes: no information means the failure is logged, told and the entry dropped; 100
    // percent means the movie is played and the entry dropped; anything less returns false, and
    // startTranscdeFile converts as usual.
    if (!m_transcodeMgr->GetTranscodeFileInfo(asked.c_str(), bundleLength(asked), &info)) {
        transcodeLog("[TranscodeWindowController startTranscdeFile], file is not exist, path:" + path);
        addErrorCode(failureOfMissingPath(asked));
        tellFailure(path, failureOfMissingPath(asked));
    } else if (info.percentage == 100) {
        transcodeLog("[TranscodeWindowController startTranscdeFile], play new file directly");
        playFileWithPath(path);
    } else {
        return false;
    }
    // Alone in the queue it ends the program; with more recordings waiting,
    // the queue goes on with the next one rather than standing still behind it.
    dropFileAndGoOn(path);
    return true;
}

void TranscodeWindowController::dropFileAndGoOn(const std::string& path)
{
    // Removal comes before the check, so the last entry ends the program and startHead cannot pick
    // the same entry again. startHead can lead back here when the next recording is settled
    // without converting too.
    removeFile(path);
    if (queuedCount() == 0)
        terminateApplication();
    else
        startHead();
}

void TranscodeWindowController::stopTranscoding(const std::string& path)
{
    // Looked up before removeFile, since bundlePathOf can translate the key only while the entry
    // is queued.
    const std::string asked = bundlePathOf(path);
    if (m_transcodeMgr)
        m_transcodeMgr->StopTranscoding(asked.c_str(), bundleLength(asked));
    removeFile(path);
    if (queuedCount() == 0)
        terminateApplication();
}

void TranscodeWindowController::showProgressWindow()
{
    if (auto w = window())
        w->makeKeyAndOrderFront();
}

// ---- Progress, end and failure of a conversion ----

int TranscodeWindowController::shownPercentage(int percentage, int queued, int original)
{
    // Guards both divisions below; with nothing queued or counted the figure is passed on as it
    // came.
    if (queued <= 0 || original <= 0)
        return percentage;
    // The finished recordings form a base, and the current one fills its share of the rest. With 4
    // added, 3 queued and 60 percent reported: done is 25, rest is 0.75, 60 / 3 is 20, so 20 *
    // 0.75 + 25 shows 40. The division is on integers and the result is truncated, so 100 percent
    // gives 33 * 0.75 + 25 = 49, and the next recording starts from 50.
    float done = static_cast<float>(original - queued) * 100.0f / static_cast<float>(original);
    float rest = (100.0f - done) / 100.0f;
    return static_cast<int>(static_cast<float>(percentage / queued) * rest + done);
}

void TranscodeWindowController::updateTranscodingFileWithName(const std::string&, int percentage)
{
    int shown = shownPercentage(percentage, static_cast<int>(queuedCount()), m_originalFilesCount);
    if (m_progressBar)
        m_progressBar->setDoubleValue(shown);
    if (m_percentageField)
        m_percentageField->setStringValue(std::to_string(shown) + "%");
}

void TranscodeWindowController::finishTranscoding(const std::string& reportedPath)
{
    if (reportedPath.empty())
        return;
    // Held by value, so it outlives the entry removed below and can still name the folder for
    // finishQueue.
    const std::string path = queueKeyOf(reportedPath);
    transcodeLog("TranscodeFile::finishTranscoding, filePath=" + path);
    if (indexOfFile(path) >= 0) {
        transcodeLog("TranscodeFile::finishTranscoding, remove from array");
        // Played before it is removed: playFileWithPath goes through bundlePathOf, which needs the
        // entry in the queue to find the path to ask the manager about.
        if (m_shouldPlay)
            playFileWithPath(path);
        removeFile(path);
    } else {
        transcodeLog("TranscodeFile::finishTranscoding, not exist in array");
    }
    if (queuedCount() > 0) {
        startHead();
        return;
    }
    finishQueue(path);
}

void TranscodeWindowController::finishQueue(const std::string& path)
{
    stopTimer();
    // A sign-on run without sharing ends here, after showing the folder if that was asked for.
    // Every other run goes on to the folder window for the last recording reported.
    if (m_isSignOn && !m_shouldShare) {
        if (m_shouldOpenFinder)
            revealFolder(path);
        terminateApplication();
        return;
    }
    // Hidden rather than closed, because windowWillClose ends the program when the queue is empty,
    // and the folder window is still to come.
    if (auto w = window())
        w->orderOut();
    openFolderWindowWithOriginPath(path);
}

void TranscodeWindowController::transcodingFailedWithFile(const std::string& reportedPath, int reason)
{
    const std::string path = queueKeyOf(reportedPath);
    transcodeLogf("transcodingFailedWithFile:%s, reason:%d", path.c_str(), reason);
    // Recorded ahead of the early returns below, so a failure that shows no alert of its own still
    // reaches the error file.
    addErrorCode(reason);
    // The alert constants double as reason codes here. A damaged file ends the program only when a
    // single recording was ever added; with more, it falls through to be told and dropped like
    // other failures.
    if (reason == kDamagedFileAlert && m_originalFilesCount == 1) {
        m_hasFailed = true;
        // While the alert is up, a repeated report adds its code but opens no second alert.
        // alertDidEnd clears the flag.
        if (m_isAlertPopup)
            return;
        m_isAlertPopup = true;
        showAlert("Transcoding stopped because the file is damaged.", "OK", {}, kDamagedFileAlert);
        return;
    }
    // A full disk ends the program however many recordings wait, through the branch for this
    // context in alertDidEnd.
    if (reason == kDiskFullAlert) {
        m_hasFailed = true;
        if (m_isAlertPopup)
            return;
        m_isAlertPopup = true;
        showAlert("Transcoding stopped because your disk is full.", "OK", {}, kDiskFullAlert);
        return;
    }
    // Any other failure is told too; then the recording is dropped and the
    // rest of the queue is still converted.
    if (indexOfFile(path) < 0)
        return;
    tellFailure(path, reason);
    dropFileAndGoOn(path);
}

const char* TranscodeWindowController::failureMessage(int reason)
{
    // The reasons with a text of their own; null for any other sends tellFailure to standard error
    // instead. The texts are also lookup keys, since showAlert passes them to localizedString.
    switch (reason) {
    case TTN_TRANSCODE_ERROR_DISK_FULL: return "Transcoding stopped because your disk is full.";
    case TTN_TRANSCODE_ERROR_DAMAGED: return "Transcoding stopped because the file is damaged.";
    case TTN_TRANSCODE_ERROR_WRITE: return "Transcoding stopped because the converted file cannot be written.";
    case TTN_TRANSCODE_ERROR_UNSUPPORTED: return "Transcoding stopped because the recording holds a stream that cannot be converted.";
    case TTN_TRANSCODE_ERROR_MISSING: return "Transcoding stopped because the recording cannot be found.";
    case TTN_TRANSCODE_ERROR_UNREADABLE: return "Transcoding stopped because the recording cannot be read.";
    default: return nullptr;
    }
}

void TranscodeWindowController::tellFailure(const std::string& path, int reason)
{
    m_hasFailed = true;
    if (const char* message = failureMessage(reason)) {
        // alertDidEnd has no branch for this context, so dismissing the notice does not end the
        // program and the caller can go on with the queue.
        showAlert(message, "OK", {}, kFailureNoticeAlert);
        return;
    }
    std::fprintf(stderr, "transcode: the conversion of %s failed (reason %d)\n", path.c_str(), reason);
    std::fflush(stderr);
}

// Why a path the media bundle cannot tell about failed, as the user is told.
int TranscodeWindowController::failureOfMissingPath(const std::string& path)
{
    // Unreadable means the path exists but read access is refused. Everything else is reported as
    // missing, including a path that exists and can be read but about which the manager had no
    // answer.
    return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), R_OK) != 0 ? TTN_TRANSCODE_ERROR_UNREADABLE
                                                                                  : TTN_TRANSCODE_ERROR_MISSING;
}

// ---- Results ----

void TranscodeWindowController::revealFolder(const std::string& path)
{
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(path);
}

void TranscodeWindowController::playFileWithPath(const std::string& path)
{
    transcodeLog("[TranscodeWindowController playFileWithPath], path:" + path);
    if (path.empty()) {
        transcodeLog("[TranscodeWindowController playFileWithPath], the file path is nil");
        return;
    }
    std::string name;
    ttn_transcode_info info {};
    const std::string asked = bundlePathOf(path);
    // The name is copied into a string only when the query succeeds and file_name is not null. In
    // all other cases it stays empty and nothing is opened.
    if (m_transcodeMgr && m_transcodeMgr->ReadTranscodeFileInfo(asked.c_str(), bundleLength(asked), &info) && info.file_name)
        name = info.file_name;
    if (name.empty()) {
        transcodeLog("[TranscodeWindowController playFileWithPath], mp4 file is nil");
        return;
    }
    transcodeLog("[TranscodeWindowController playFileWithPath], mp4 file:" + name);
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(path + name);
}

int TranscodeWindowController::getMp4CountInPath(const std::string& path)
{
    if (path.empty())
        return 0;
    std::error_code error;
    int count = 0;
    // The error_code overloads keep a missing or unreadable folder from throwing: it counts as 0,
    // and an error midway ends the loop with the count so far. The extension match is
    // case-sensitive.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        count += it->path().extension() == ".mp4";
    return count;
}

std::string TranscodeWindowController::getMp4FileInPath(const std::string& path)
{
    if (path.empty())
        return {};
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path().filename());
    // Directory order is unspecified, so the names are sorted to make the choice repeatable: with
    // "b.mp4" and "a.mp4" present, "a.mp4" is returned.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        transcodeLog("[TranscodeWindowController getMp4FileInPath], file:" + entry.string());
        if (entry.extension() == ".mp4")
            return (std::filesystem::path(path) / entry).string();
    }
    return {};
}

void TranscodeWindowController::openFolderWindowWithOriginPath(const std::string& path)
{
    transcodeLog("[TranscodeWindowController openFolderWindowWithOriginPath]");
    if (path.empty()) {
        terminateApplication();
        return;
    }
    // Made on first use and kept until cleanUp. If its window is already visible, it is left
    // showing what it shows.
    if (!m_folderController) {
        m_folderController = TranscodeFolderController::create();
        m_folderController->setAppMgr(this);
    }
    auto w = m_folderController->window();
    if (!w || !w->isVisible())
        m_folderController->showWithOriginPath(path);
}

// ---- Alerts and closing ----

void TranscodeWindowController::showAlert(const std::string& message, const std::string& defaultButton,
                                          const std::string& alternateButton, int context)
{
    auto alert = ui::Alert::create();
    alert->setMessageText(localizedString(message));
    alert->setInformativeText({});
    alert->addButtonWithTitle(localizedString(defaultButton));
    // The default button is added first, which is why alertDidEnd can compare with the first
    // button's code. The second appears only when a title is given.
    if (!alternateButton.empty())
        alert->addButtonWithTitle(localizedString(alternateButton));
    // runModal returns only when the user answers, and other owners may let go of the controller
    // meanwhile. This reference keeps it alive for alertDidEnd.
    auto keepAlive = self<TranscodeWindowController>();
    alertDidEnd(alert.get(), alert->runModal(), context);
}

void TranscodeWindowController::alertDidEnd(ui::Alert*, ui::ModalResponse returnCode, int contextInfo)
{
    m_isAlertPopup = false;
    if (contextInfo == kQuitConfirmAlert) {
        // Anything but the first button, "Quit", counts as staying, so the queue is left
        // untouched.
        if (returnCode != ui::kAlertFirstButtonReturn) {
            // Shown again once the close that asked has run its course.
            std::weak_ptr<TranscodeWindowController> weak = self<TranscodeWindowController>();
            // Holds a weak reference, so a controller released before the task runs is simply not
            // shown.
            base::dispatch::mainAsync([weak] {
                if (auto controller = weak.lock())
                    controller->showProgressWindow();
            });
            return;
        }
        // Quitting midway shows the folder of the recording at the head, where the user can find
        // it for converting later.
        if (queuedCount() > 0)
            revealFolder(m_filesArray->front()->fileName());
        terminateApplication();
    } else if (contextInfo == kDiskFullAlert || contextInfo == kDamagedFileAlert) {
        terminateApplication();
    }
}

void TranscodeWindowController::windowWillClose(ui::Window&)
{
    // Asks only while recordings remain; with an empty queue, closing the window ends the program
    // at once.
    if (queuedCount() > 0)
        showAlert("Transcode will be stopped. Would you like to continue?", "Quit", "Cancel", kQuitConfirmAlert);
    else
        terminateApplication();
}

// ---- Heartbeat ----

void TranscodeWindowController::startTimer()
{
    m_originalFilesCount = 0;
    // Any earlier timer is invalidated first, so that two heartbeats never run side by side. The
    // new callback holds a bare this, and cleanUp stops it.
    stopTimer();
    m_timer = m_subscriptions.timer(kHeartbeatInterval, true, [this](base::Timer&) { onTimer(); });
}

void TranscodeWindowController::stopTimer()
{
    // Works with no timer or an already invalid one, so finishQueue and cleanUp can both call it.
    if (m_timer && m_timer->isValid())
        m_timer->invalidate();
    m_timer.reset();
}

bool TranscodeWindowController::isTimerRunning() const { return m_timer && m_timer->isValid(); }

void TranscodeWindowController::onTimer()
{
    if (m_transcodeMgr)
        m_transcodeMgr->HeartBeat();
}
