#include "small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

TSmallDisk::TSmallDisk(const std::string& folder, int kilobytes) : folder_(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    if (geteuid() != 0) {
        // A user namespace (unshare) would mount it for the program alone,
        // out of this test's sight: not worth it for what it would check.
        error_ = "a small tmpfs of the test's own needs the superuser to mount it";
        return;
    }
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        error_ = "a tmpfs cannot be mounted here: " + std::string(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

TSmallDisk::~TSmallDisk() {
    if (mounted_) {
        umount2(folder_.c_str(), MNT_DETACH);
    }
}

bool TSmallDisk::Fill() {
    const std::string path = folder_ + "/fill";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // The last bytes that fit, one at a time.
    while (write(fd, block.data(), 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
}
