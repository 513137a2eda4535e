/*
 * Reads the launch flags, file id and recording paths by their position on the command line; with
 * no path given, the defaults are returned.
 */
#include "transcode/TranscodeLaunchOptions.h"

#include "base/Value.h"

TranscodeLaunchOptions TranscodeLaunchOptions::parse(const std::vector<std::string>& arguments)
{
    TranscodeLaunchOptions options;
    if (arguments.size() <= kFirstPath)
        return options;
    options.hasValues = true;
    options.isSignOn = base::scanBool(arguments[1]);
    options.shouldPlay = base::scanBool(arguments[2]);
    options.shouldOpenFinder = base::scanBool(arguments[3]);
    options.fileId = base::scanLongLong(arguments[4]);
    options.shouldShare = base::scanBool(arguments[5]);
    // Only the low byte counts here: 256 becomes 0 and gives false, 257 becomes 1 and gives true.
    options.pathsShouldPlay = static_cast<uint8_t>(base::scanInt(arguments[2])) != 0;
    options.paths.assign(arguments.begin() + kFirstPath, arguments.end());
    return options;
}
