#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A case that plants links skips where the system will not make one for this user.
#define SB_NEEDS_LINKS()                                                                                     \
    if (const auto whyNot = sbtest::linksUnavailable())                                                      \
    GTEST_SKIP() << whyNot->toStdString()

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

// Plants a symbolic link at `link` that leads to `target`, as an attacker would. (On Windows,
// QFile::link makes a shortcut, a file of its own that the system does not follow.)
bool plantLink(const QString& target, const QString& link);
// Why no link can be planted here, or none when one can: Windows makes one only in developer
// mode or for an administrator.
std::optional<QString> linksUnavailable();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace sbtest
