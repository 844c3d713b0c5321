#pragma once

#include <QByteArrayView>
#include <QString>

// A zip archive written member by member, each in pieces, so that a member of hundreds of
// megabytes is never held whole.
class ZipStream
{
public:
    explicit ZipStream(const QString& path);
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    void begin(const char* member);
    void write(QByteArrayView piece);
    void end();
    // False when any write failed.
    bool close();

private:
    void* m_zip = nullptr;
    bool m_ok = true;
};
