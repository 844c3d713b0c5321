#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace sb {

// Who owns an existing file and who may read and write it, taken before the file is replaced so
// that its replacement gets the same, as far as the system lets this process.
class FileOwner
{
public:
    // None when the file does not exist or cannot be asked.
    static std::optional<FileOwner> of(const QString& path);

    // Gives the open replacement (not yet renamed into place) the owner, group and mode (POSIX).
    void applyTo(QFileDevice& replacement) const;
    // Gives the file now in place the owner, group and access list (Windows, where the
    // replacement's handle is not at hand).
    void applyTo(const QString& path) const;

private:
#ifdef Q_OS_WIN
    QByteArray m_security; // self-relative security descriptor
#else
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    unsigned m_mode = 0;
#endif
};

} // namespace sb
