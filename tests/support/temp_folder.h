#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// QFile::link makes a shortcut on Windows, a file of its own rather than a link that the system
// follows, so a case that plants links is skipped there.
#ifdef Q_OS_WIN
#define SB_NEEDS_LINKS() GTEST_SKIP() << "QFile::link makes a shortcut on Windows, not a link"
#else
#define SB_NEEDS_LINKS() static_cast<void>(0)
#endif

namespace sbtest {

// A fresh folder on disk for one test, removed afterwards.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// The folder holding the built executables, the compressor tool among them.
QString binDir();
QString toolPath();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace sbtest
