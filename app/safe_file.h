// Writing a file whole or not at all: every file the program writes goes
// through here (saved games, the kept game).
//
// The bytes go to a new file in the target's folder, which rename() then
// puts in the target's place. Until that moment the old file stays as it
// was; on any failure the new file is removed and the old one is left
// untouched. Every call is checked: a write that writes less is continued,
// a call cut short by a signal (EINTR) is made again, and the new file is
// flushed to the disk before it takes the old one's place, so that after a
// crash the name holds either all of the old bytes or all of the new ones.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QString>
#include <string_view>

// The system calls the writer makes. Tests put their own in place to make
// any of them fail.
struct TFileSystemCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Write)(int fd, const void* data, size_t size);
    int (*Fsync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
    int (*Unlink)(const char* path);
    int (*Stat)(const char* path, struct stat* info);
    int (*Fchmod)(int fd, mode_t mode);
};

// The system's own calls.
const TFileSystemCalls& SystemFileCalls();

// The calls WriteFileWhole makes: the system's, unless a test has put
// others in place with SetFileCalls (nullptr puts the system's back).
const TFileSystemCalls& FileCalls();
void SetFileCalls(const TFileSystemCalls* calls);

// Writes `bytes` to the file `path` whole or not at all. A new file gets
// the usual permissions (0666 less the umask); a replaced one keeps its
// own. A link is followed: the file it points to is replaced. False on
// failure, with `why` one sentence for the person that names the cause:
// the disk is full, no permission, a read-only file system, ...
bool WriteFileWhole(const QString& path, std::string_view bytes, QString& why);

// The sentence WriteFileWhole gives for a call on `path` that failed with
// `error` (errno); `creating` when the call made a new file in the folder.
QString FileWriteFailure(const QString& path, int error, bool creating);
