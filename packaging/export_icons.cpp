// Writes the painted compact-disc icon as image files for the icon theme and,
// on Windows, the program file's icon:
//   export_icons OUTPUT_DIR
#include "artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_icons OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString name = output.filePath(QStringLiteral("%1.png").arg(size));
        if (!ovinta::CompactDiscPixmap(size).save(name, "PNG"))
            return 1;
    }
#ifdef Q_OS_WIN
    QImageWriter ico(output.filePath(QStringLiteral("ovinta.ico")), "ico");
    if (!ico.write(ovinta::CompactDiscPixmap(32).toImage()))
        return 1;
#endif
    return 0;
}
