#include "sample_data.h"

#include <QString>

#include <cstdio>

// sb-sample-data [--unpacked] OUTDIR: writes a demo game folder. Prints nothing but errors.
int main(int argc, char** argv)
{
    QString folder;
    bool unpacked = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--unpacked")) {
            unpacked = true;
        } else if (folder.isEmpty() && !arg.startsWith(u'-')) {
            folder = arg;
        } else {
            std::fprintf(stderr, "sb-sample-data: unexpected argument \"%s\"\n", argv[i]);
            folder.clear();
            break;
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: sb-sample-data [--unpacked] OUTDIR\n");
        return 2;
    }
    const auto written = sb::sample::writeGameFolder(folder, unpacked);
    if (!written) {
        std::fprintf(stderr, "sb-sample-data: %s\n", qPrintable(written.error()));
        return 1;
    }
    return 0;
}
