#include "zip_stream.h"

#include <QFile>

#include <zip.h>

ZipStream::ZipStream(const QString& path)
    : m_zip(zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE))
{
    m_ok = m_zip != nullptr;
}

ZipStream::~ZipStream()
{
    close();
}

void ZipStream::begin(const char* member)
{
    zip_fileinfo info{};
    m_ok = m_ok && zipOpenNewFileInZip64(m_zip, member, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_BEST_COMPRESSION, 1) == ZIP_OK;
}

void ZipStream::write(QByteArrayView piece)
{
    // zlib starts a checksum over again when given no bytes at a null pointer, as an empty view has.
    if (piece.isEmpty())
        return;
    m_ok = m_ok && zipWriteInFileInZip(m_zip, piece.data(), unsigned(piece.size())) == ZIP_OK;
}

void ZipStream::end()
{
    m_ok = m_ok && zipCloseFileInZip(m_zip) == ZIP_OK;
}

bool ZipStream::close()
{
    if (m_zip) {
        m_ok = zipClose(m_zip, nullptr) == ZIP_OK && m_ok;
        m_zip = nullptr;
    }
    return m_ok;
}
