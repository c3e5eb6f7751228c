// SPDX-License-Identifier: MIT
// Writes the painted compact-disc icon as image files for the icon theme and,
// on Windows, the program file's icon:
//   export_icons OUTPUT_DIR
#include "artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);  // for the image-format plugins
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_icons OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString name = output.filePath(QStringLiteral("%1.png").arg(size));
        if (!ovinta::CompactDiscImage(size).save(name, "PNG"))
            return 1;
    }
#ifdef Q_OS_WIN
    QImageWriter ico(output.filePath(QStringLiteral("ovinta.ico")), "ico");
    if (!ico.write(ovinta::CompactDiscImage(32)))
        return 1;
#endif
    return 0;
}
