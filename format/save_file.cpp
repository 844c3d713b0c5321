/*
 * Writes through QSaveFile, so an existing file at the path is replaced only once commit()
 * succeeds.
 */
#include "format/save_file.h"

#include <QSaveFile>

namespace sb {

Result<void> saveFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
        !file.commit())
        return fail(file.errorString());
    return {};
}

} // namespace sb
