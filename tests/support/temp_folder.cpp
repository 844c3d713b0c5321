/*
 * Gives tests their scratch files, symbolic links and the paths of the built programs. A file that
 * cannot be opened is recorded as a test failure and the code goes on, so the caller of a failed
 * read gets an empty array.
 */
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sbtest {

TempFolder::TempFolder()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = file(name);
    writeFile(path, bytes);
    return path;
}

QByteArray TempFolder::read(const QString& name) const
{
    return readFile(file(name));
}

QString binDir()
{
    return QStringLiteral(SB_BIN_DIR);
}
QString toolPath()
{
    return QDir(binDir()).filePath(QStringLiteral("zlib2.dll"));
}

bool plantLink(const QString& target, const QString& link)
{
#ifdef Q_OS_WIN
    const QString to = QDir::toNativeSeparators(target);
    const QString at = QDir::toNativeSeparators(link);
    const auto wide = [](const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); };
    // Windows keeps separate link kinds for folders and files, so the target should exist before
    // its link is planted: a missing one counts as a file.
    const DWORD kind = QFileInfo(target).isDir() ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    // A Windows that does not know the unprivileged flag refuses the call, so the link is tried
    // again without it.
    return CreateSymbolicLinkW(wide(at), wide(to), kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
           CreateSymbolicLinkW(wide(at), wide(to), kind);
#else
    return QFile::link(target, link);
#endif
}

std::optional<QString> linksUnavailable()
{
    // Probed once per process; the static keeps the answer for later calls.
    static const std::optional<QString> why = []() -> std::optional<QString> {
        const TempFolder probe;
        const QString target = probe.write(QStringLiteral("target"), "target");
        // A reported success is not enough: the link must also be found on disk as one.
        if (plantLink(target, probe.file(QStringLiteral("link"))) &&
            QFileInfo(probe.file(QStringLiteral("link"))).isSymLink())
            return std::nullopt;
        return QStringLiteral("no symbolic link can be made here (Windows makes them in developer mode or "
                              "for an administrator; Wine reports one made but makes none)");
    }();
    return why;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(f.write(bytes), bytes.size());
}

} // namespace sbtest
