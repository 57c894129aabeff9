#pragma once

// Writing a user's file (a saved transcript, the settings file) so that a failure leaves the
// file as it was:
//
// - A symbolic link is followed to the file it leads to (native::FollowLinks), so that the
//   link stays. The file must be a regular file or not exist: a folder, a FIFO, a device or a
//   socket is an error, and nothing is touched.
// - The bytes go to a new file with a short random name in the file's folder, which is then
//   renamed over the file: whoever reads it finds the old file or the new one, whole. The new
//   file takes the old one's permission bits.
// - Where the folder takes no new file but the file itself may be written, where the file has
//   several hard links (a new file would part them), or where a new file would have another
//   owner or group than the file (another user's file that ours may write), the file is written
//   in place, as editors do. That is not atomic, but the room is reserved before the old bytes are
//   overwritten, so a full disk or the file size limit leaves the old file whole.
// - The file size limit (RLIMIT_FSIZE) is an error like a full disk, never the end of the
//   program, and no temporary file is left behind by any failure, nor when SIGTERM, SIGINT or
//   SIGHUP ends the program during the save (RemovedOnInterrupt). What a save ended by SIGKILL
//   left is removed by the next save in that folder once it is an hour old: temporary files of
//   this user's, known by their name.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvane {

// Takes the bytes of a file as they are produced.
class FileOutput {
public:
    virtual void Put(std::string_view bytes) = 0;

protected:
    ~FileOutput() = default;
};

// Writes what `content` puts into the file `path`, `size` bytes in all (the room to reserve).
// Returns the failure, or nothing when the file is written.
std::error_code WriteUserFile(const std::string& path, std::uint64_t size,
                              const std::function<void(FileOutput&)>& content);

// Whether `name` is that of the temporary file a save makes (`.orvane-` and ten letters or
// digits), such as one that a killed save left behind.
bool IsTemporaryFileName(std::string_view name);

}  // namespace orvane
