#include "safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

const TFileSystemCalls kSystemCalls{SystemOpen, ::write,  ::fsync, ::close,
                                    ::rename,   ::unlink, ::stat,  ::fchmod};

const TFileSystemCalls* currentCalls = &kSystemCalls;

// Each step of a write, with the errno of the call that failed.
class TWholeFileWriter {
public:
    TWholeFileWriter(const TFileSystemCalls& calls, const QString& path)
        : calls_(calls), path_(path), target_(QFile::encodeName(path)) {}

    ~TWholeFileWriter() {
        if (fd_ >= 0) {
            calls_.Close(fd_);
        }
        if (!temporary_.isEmpty()) {
            calls_.Unlink(temporary_.constData());
        }
    }

    bool Write(std::string_view bytes, QString& why) {
        struct stat old {};
        bool replacing = true;
        if (Again([&] { return calls_.Stat(target_.constData(), &old); }) != 0) {
            if (errno != ENOENT) {
                return Fail(errno, true, why);  // the folder cannot be looked into
            }
            replacing = false;
        } else if (S_ISDIR(old.st_mode)) {
            return Fail(EISDIR, false, why);
        } else if (::access(target_.constData(), W_OK) != 0 && errno == EACCES) {
            // Replacing it would be allowed by the folder, but whoever
            // took the write permission away meant it to stay.
            return Fail(EACCES, false, why);
        }
        if (!CreateTemporary(why)) {
            return false;
        }
        // Before any byte is written: the new file never shows more than
        // the old one let be seen.
        if (replacing && Again([&] { return calls_.Fchmod(fd_, old.st_mode & 07777); }) != 0) {
            return Fail(errno, false, why);
        }
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = calls_.Write(fd_, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                // A regular file never takes nothing without a reason.
                return Fail(written < 0 ? errno : EIO, false, why);
            }
            done += static_cast<size_t>(written);
        }
        if (Again([&] { return calls_.Fsync(fd_); }) != 0) {
            return Fail(errno, false, why);
        }
        const int fd = fd_;
        fd_ = -1;
        // After EINTR the descriptor is closed all the same on Linux, and
        // the bytes were already flushed: nothing is lost.
        if (calls_.Close(fd) != 0 && errno != EINTR) {
            return Fail(errno, false, why);
        }
        if (Again([&] { return calls_.Rename(temporary_.constData(), target_.constData()); }) !=
            0) {
            return Fail(errno, false, why);
        }
        temporary_.clear();
        SyncFolder();
        return true;
    }

private:
    // Repeats a call that a signal cut short.
    template <typename Call>
    static int Again(Call call) {
        int result = 0;
        do {
            result = call();
        } while (result != 0 && errno == EINTR);
        return result;
    }

    // The new file beside the target, named after it, under a name that
    // nothing else has.
    bool CreateTemporary(QString& why) {
        static const char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray name = target_ + '.';
            for (int i = 0; i < 6; ++i) {
                name += kLetters[QRandomGenerator::global()->bounded(62)];
            }
            int fd = -1;
            do {
                fd = calls_.Open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            } while (fd < 0 && errno == EINTR);
            if (fd >= 0) {
                fd_ = fd;
                temporary_ = name;
                return true;
            }
            if (errno != EEXIST) {
                return Fail(errno, true, why);
            }
        }
        return Fail(EEXIST, true, why);
    }

    // Makes the rename last: the folder's entry is flushed too. The new
    // file is in place and whole by now, so a failure here is not one of
    // the write; some file systems cannot flush a folder at all.
    void SyncFolder() {
        const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
        const int fd = calls_.Open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd >= 0) {
            Again([&] { return calls_.Fsync(fd); });
            calls_.Close(fd);
        }
    }

    bool Fail(int error, bool creating, QString& why) const {
        why = FileWriteFailure(path_, error, creating);
        return false;
    }

    const TFileSystemCalls& calls_;
    const QString path_;
    const QByteArray target_;
    QByteArray temporary_;  // while it exists
    int fd_ = -1;           // the temporary file, while open
};

}  // namespace

const TFileSystemCalls& SystemFileCalls() {
    return kSystemCalls;
}

const TFileSystemCalls& FileCalls() {
    return *currentCalls;
}

void SetFileCalls(const TFileSystemCalls* calls) {
    currentCalls = calls != nullptr ? calls : &kSystemCalls;
}

bool WriteFileWhole(const QString& path, std::string_view bytes, QString& why) {
    // A link stays a link: the file it points to gets the new bytes.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    return TWholeFileWriter(FileCalls(), target).Write(bytes, why);
}

QString FileWriteFailure(const QString& path, int error, bool creating) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const auto cannot = [](const QString& cause) {
        return QStringLiteral("Файл не удалось записать: %1.").arg(cause);
    };
    switch (error) {
        case ENOSPC:
            return cannot(QStringLiteral("на диске нет места"));
        case EDQUOT:
            return cannot(QStringLiteral("исчерпана дисковая квота"));
        case EROFS:
            return cannot(QStringLiteral("диск доступен только для чтения"));
        case EIO:
            return cannot(QStringLiteral("ошибка ввода-вывода на диске"));
        case ENAMETOOLONG:
            return cannot(QStringLiteral("имя файла слишком длинное"));
        case EFBIG:
            return cannot(QStringLiteral("файл слишком велик для этого диска"));
        case EISDIR:
            return QStringLiteral("Это папка, а не файл.");
        case ENOENT:
        case ENOTDIR:
            // A folder of the kernel's (/proc) says the same of a new file.
            if (creating && QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
                return QStringLiteral("В папке «%1» нельзя создавать файлы.").arg(folder);
            }
            return QStringLiteral("Папки «%1» нет.").arg(folder);
        case EACCES:
        case EPERM:
            return creating ? QStringLiteral("Нет прав на запись в папку «%1».").arg(folder)
                            : QStringLiteral("Файл защищён от записи.");
        default:
            return cannot(QString::fromLocal8Bit(std::strerror(error)));
    }
}
