/*
 * Installs a set of files or folders together: either all end up in place, or the earlier state is
 * put back as far as possible. It first copies every source to a hidden name beside its place.
 * Only when all copies exist does it rename them in, moving whatever stood there aside. A failure
 * while renaming undoes the steps in reverse, and old items are deleted only after the last new
 * one is placed. One Step per item carries this state between the phases.
 */
#include "net/ItemSetInstaller.h"

#include <random>

namespace fs = std::filesystem;

namespace net {

namespace {

// ".<name>.<mark>-<random>": hidden beside the item's place.
fs::path hiddenBeside(const fs::path& target, const char* mark)
{
    std::random_device device;
    std::string name = ".";
    name += target.filename().string();
    name += mark;
    name += std::to_string(device()) + std::to_string(device());
    // Staying in the same parent folder lets a plain rename do the later move; /a/foo with ".old-"
    // becomes /a/.foo.old- followed by two random numbers.
    return target.parent_path() / name;
}

bool existsAt(const fs::path& path)
{
    std::error_code ignored;
    // Looks at a link itself, so a dangling link counts as present; a path that cannot be examined
    // counts as absent.
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

// An empty staged or aside means there is nothing of that kind to clean up; placed means the
// staged copy has become the target.
struct ItemSetInstaller::Step {
    fs::path target;
    fs::path staged;
    fs::path aside;
    bool placed { false };
};

std::error_code ItemSetInstaller::copyItem(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return error;
}

ItemSetInstaller::ItemSetInstaller(Copier copier)
    : m_copier(copier ? std::move(copier) : Copier(&ItemSetInstaller::copyItem))
{
}

bool ItemSetInstaller::install(const std::vector<PlacedItem>& items, std::string& problem) const
{
    std::vector<Step> steps;
    for (const PlacedItem& item : items) {
        if (item.source.empty() || item.folder.empty() || !existsAt(item.source)) {
            problem = "missing item " + item.source.string();
            return false;
        }
        steps.push_back(Step { item.folder / item.source.filename(), {}, {} });
    }
    if (!stageAll(items, steps, problem)) {
        removeStaged(steps);
        return false;
    }
    if (!placeAll(steps, problem)) {
        undo(steps);
        removeStaged(steps);
        return false;
    }
    for (Step& step : steps) {
        std::error_code ignored;
        if (!step.aside.empty())
            fs::remove_all(step.aside, ignored);
    }
    return true;
}

bool ItemSetInstaller::stageAll(const std::vector<PlacedItem>& items, std::vector<Step>& steps, std::string& problem) const
{
    for (size_t i = 0; i < items.size(); ++i) {
        std::error_code error;
        fs::create_directories(items[i].folder, error);
        if (error) {
            problem = "cannot create " + items[i].folder.string() + ": " + error.message();
            return false;
        }
        // Recorded before the copy starts, so that removeStaged also finds a copy that failed
        // halfway.
        steps[i].staged = hiddenBeside(steps[i].target, ".staging-");
        error = m_copier(items[i].source, steps[i].staged);
        if (error) {
            problem = "cannot copy " + items[i].source.filename().string() + ": " + error.message();
            return false;
        }
    }
    return true;
}

bool ItemSetInstaller::placeAll(std::vector<Step>& steps, std::string& problem)
{
    for (Step& step : steps) {
        std::error_code error;
        if (existsAt(step.target)) {
            step.aside = hiddenBeside(step.target, ".old-");
            fs::rename(step.target, step.aside, error);
            if (error) {
                // Nothing was moved, so undo must not try to bring anything back.
                step.aside.clear();
                problem = "cannot move " + step.target.string() + " aside: " + error.message();
                return false;
            }
        }
        fs::rename(step.staged, step.target, error);
        if (error) {
            problem = "cannot put " + step.target.string() + " in place: " + error.message();
            return false;
        }
        step.placed = true;
    }
    return true;
}

// Last placed first: each new item goes, the old one comes back.
void ItemSetInstaller::undo(std::vector<Step>& steps)
{
    // The order matters when two items share a target: the second one's aside then holds the first
    // one's new item. Going backwards restores that, then removes it and restores the original.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        std::error_code ignored;
        if (step->placed)
            fs::remove_all(step->target, ignored);
        if (!step->aside.empty())
            fs::rename(step->aside, step->target, ignored);
    }
}

void ItemSetInstaller::removeStaged(std::vector<Step>& steps)
{
    for (Step& step : steps) {
        std::error_code ignored;
        if (!step.placed && !step.staged.empty())
            fs::remove_all(step.staged, ignored);
    }
}

} // namespace net
