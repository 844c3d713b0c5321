#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
