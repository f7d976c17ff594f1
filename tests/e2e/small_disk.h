// A small file system of a test's own: a tmpfs mounted in the test's
// folder, filled up on demand, and unmounted when the test ends, also when
// it fails. Only the superuser may mount one.
#pragma once

#include <string>

class TSmallDisk {
public:
    // Mounts a tmpfs of `kilobytes` at `folder`, which is made first.
    TSmallDisk(const std::string& folder, int kilobytes);
    // Unmounts it lazily: a program that still has a file open there cannot
    // keep it mounted.
    ~TSmallDisk();
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    // Empty when mounted, else why not (for a skipped test's message).
    const std::string& Error() const { return error_; }
    const std::string& Folder() const { return folder_; }

    // Fills the disk with a file of its own until nothing more fits.
    bool Fill();

private:
    std::string folder_;
    std::string error_;
    bool mounted_ = false;
};
