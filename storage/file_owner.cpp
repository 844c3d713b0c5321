#include "storage/file_owner.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#endif

namespace sb {

#ifdef Q_OS_WIN

namespace {
constexpr SECURITY_INFORMATION kKept =
    OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
}

std::optional<FileOwner> FileOwner::of(const QString& path)
{
    const auto name = reinterpret_cast<const wchar_t*>(path.utf16());
    DWORD needed = 0;
    GetFileSecurityW(name, kKept, nullptr, 0, &needed);
    if (needed == 0)
        return std::nullopt;
    FileOwner owner;
    owner.m_security.resize(qsizetype(needed));
    if (!GetFileSecurityW(name, kKept, owner.m_security.data(), needed, &needed))
        return std::nullopt;
    return owner;
}

void FileOwner::applyTo(QFileDevice&) const {}

void FileOwner::applyTo(const QString& path) const
{
    // Taking another user's ownership needs a privilege this process may not have; the access
    // list still carries over then.
    const auto name = reinterpret_cast<const wchar_t*>(path.utf16());
    auto descriptor = PSECURITY_DESCRIPTOR(const_cast<char*>(m_security.constData()));
    if (!SetFileSecurityW(name, kKept, descriptor))
        SetFileSecurityW(name, DACL_SECURITY_INFORMATION, descriptor);
}

#else

std::optional<FileOwner> FileOwner::of(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    FileOwner owner;
    owner.m_uid = status.st_uid;
    owner.m_gid = status.st_gid;
    owner.m_mode = status.st_mode & 07777;
    return owner;
}

void FileOwner::applyTo(QFileDevice& replacement) const
{
    const int fd = replacement.handle();
    if (fd < 0)
        return;
    // Only root may give a file away; anyone may keep a group they belong to.
    if (::fchown(fd, uid_t(m_uid), gid_t(m_gid)) != 0)
        std::ignore = ::fchown(fd, uid_t(-1), gid_t(m_gid)); // fortified builds refuse a (void) cast
    // After the owner, since changing it clears the set-id bits.
    (void)::fchmod(fd, mode_t(m_mode));
}

void FileOwner::applyTo(const QString&) const {}

#endif

} // namespace sb
