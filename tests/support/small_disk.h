#pragma once

#include <QFile>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace sbtest {

// A small file system of its own, to fill up; mounting a tmpfs needs Linux and root's rights.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes)
    {
#ifndef Q_OS_WIN
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                                                0, options.constData()) == 0;
#else
        Q_UNUSED(kilobytes);
#endif
    }
    ~SmallDisk()
    {
#ifndef Q_OS_WIN
        if (m_mounted)
            ::umount(QFile::encodeName(m_dir.path()).constData());
#endif
    }
    bool mounted() const
    {
        return m_mounted;
    }
    QString file(const QString& name) const
    {
        return m_dir.filePath(name);
    }
    QString path() const
    {
        return m_dir.path();
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace sbtest
