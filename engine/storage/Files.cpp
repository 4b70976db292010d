/*
 * Reads whole files into memory and replaces them through a temporary one, using POSIX calls and a
 * small owner for descriptors.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

/// No file of ours comes near this; a larger one is refused before it fills the memory.
constexpr off_t kLargestFile = 256 << 20;

// Owns the descriptor and closes it on every way out; copying is barred because a second owner
// would close it again.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;
    // A write may take only part of the bytes, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.number(), bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    return fsync(file.number()) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer; the check for a regular
    // file then turns it away.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || fstat(file.number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file.number(), bytes.data() + done, bytes.size() - done));
        // A read of 0 means that the file has shrunk since it was measured, so it fails instead of
        // returning a tail of zeros.
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    // In the same folder, and so normally on the same file system, where a rename replaces the old
    // file in one step.
    const std::string temporary = path + ".part";
    if (!writeAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        logError("could not write %s: %s", path.c_str(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // The new name only survives a power cut once its folder is synced too.
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) fsync(folder.number());
    return true;
}

}  // namespace engine
