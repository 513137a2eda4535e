#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Starting programs as child processes, without a shell: the arguments reach
// the program exactly as given, whatever characters they hold.
namespace ui::childprocess {

// Starts `program` with `arguments` (argv[0] is the program as given) and this
// process's environment; standard input reads from /dev/null. With
// searchPath the program is looked up in PATH. Returns the child's id, or
// nullopt (errno-style error in `error`) when it could not be started.
std::optional<pid_t> spawn(const std::string& program, const std::vector<std::string>& arguments, bool searchPath, int& error);
// Starts like spawn, with the child's standard output going into a pipe;
// `output` is the pipe's reading end, the caller's to close.
std::optional<pid_t> spawnWithOutput(const std::string& program, const std::vector<std::string>& arguments, int& output, int& error);
// Everything the descriptor gives until its end, cut after `limit` bytes
// (the rest is read and dropped, so that the writer never blocks); closes it.
std::string readToEnd(int descriptor, size_t limit);

// The child's wait status once it has ended, without waiting; nullopt while it
// runs. A child that is no longer ours to wait for counts as ended (status -1).
std::optional<int> reapIfEnded(pid_t pid);
// Waits for the child to end; its wait status (-1 when it is not ours).
int waitForEnd(pid_t pid);

} // namespace ui::childprocess
