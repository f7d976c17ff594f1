#include "user_folder.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <iterator>

namespace {

// Not in every kernel's headers.
constexpr unsigned long kConfigfsMagic = 0x62656570;
constexpr unsigned long kFusectlMagic = 0x65735543;
constexpr unsigned long kMqueueMagic = 0x19800202;

// The kernel's own file systems: their "files" show the kernel's state,
// and some of them block whoever reads them.
constexpr unsigned long kPseudoMagics[] = {
    PROC_SUPER_MAGIC,      SYSFS_MAGIC,    DEVPTS_SUPER_MAGIC, CGROUP_SUPER_MAGIC,
    CGROUP2_SUPER_MAGIC,   DEBUGFS_MAGIC,  TRACEFS_MAGIC,      SECURITYFS_MAGIC,
    SELINUX_MAGIC,         SMACK_MAGIC,    PSTOREFS_MAGIC,     EFIVARFS_MAGIC,
    BPF_FS_MAGIC,          BINFMTFS_MAGIC, NSFS_MAGIC,         OPENPROM_SUPER_MAGIC,
    USBDEVICE_SUPER_MAGIC, kConfigfsMagic, kFusectlMagic,      kMqueueMagic,
    AUTOFS_SUPER_MAGIC,    HUGETLBFS_MAGIC};

// devtmpfs tells itself from tmpfs only by the name it is mounted under.
const char* const kPseudoNames[] = {
    "proc",     "sysfs",   "devtmpfs",    "devpts",    "cgroup",   "cgroup2",
    "debugfs",  "tracefs", "securityfs",  "selinuxfs", "smackfs",  "pstore",
    "efivarfs", "bpf",     "binfmt_misc", "nsfs",      "configfs", "fusectl",
    "mqueue",   "autofs",  "hugetlbfs",   "rpc_pipefs"};

bool OnPseudoFileSystem(const QString& folder) {
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0) {
        return true;  // what cannot be looked at is not offered
    }
    const auto magic = static_cast<unsigned long>(info.f_type);
    if (std::find(std::begin(kPseudoMagics), std::end(kPseudoMagics), magic) !=
        std::end(kPseudoMagics)) {
        return true;
    }
    const QByteArray type = QStorageInfo(folder).fileSystemType();
    return std::any_of(std::begin(kPseudoNames), std::end(kPseudoNames),
                       [&](const char* name) { return type == name; });
}

}  // namespace

bool IsPlainUserFolder(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QString folder = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return false;
    }
    // The device folder is a plain tmpfs in many containers.
    if (folder == QLatin1String("/dev") || folder.startsWith(QLatin1String("/dev/"))) {
        return false;
    }
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || info.st_uid != ::geteuid() ||
        ::access(name.constData(), W_OK | X_OK) != 0) {
        return false;
    }
    return !OnPseudoFileSystem(folder);
}

QString DialogStartFolder(const QString& remembered) {
    if (IsPlainUserFolder(remembered)) {
        return remembered;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsPlainUserFolder(documents)) {
        return documents;
    }
    return QDir::homePath();
}
