// SPDX-License-Identifier: MIT
// Writes the painted compact-disc icon at each SIZE as ovinta-SIZE.png, for
// the icon theme and the page, the window's picture for the page, and the
// Windows program file's icon with the design's two sizes:
//   export_icons OUTPUT_DIR SIZE...
#include "artwork.h"
#include "platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

void AppendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void AppendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// An .ico file whose images are stored as PNG, as Windows reads them since
// Vista; Qt's own ICO writer keeps one image a file.
bool WriteIco(const QString& fileName, const std::vector<QImage>& images) {
    QByteArray header;
    AppendLittleEndian16(header, 0);  // reserved
    AppendLittleEndian16(header, 1);  // an icon, not a cursor
    AppendLittleEndian16(header, static_cast<quint16>(images.size()));
    QByteArray data;
    const int directorySize = 6 + 16 * static_cast<int>(images.size());
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return false;
        header.append(static_cast<char>(image.width() % 256));  // 0 means 256
        header.append(static_cast<char>(image.height() % 256));
        header.append('\0');               // no palette
        header.append('\0');               // reserved
        AppendLittleEndian16(header, 1);   // colour planes
        AppendLittleEndian16(header, 32);  // bits a pixel
        AppendLittleEndian32(header, static_cast<quint32>(png.size()));
        AppendLittleEndian32(header, static_cast<quint32>(directorySize + data.size()));
        data.append(png);
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    ovinta::platform::PrepareStart(argc, argv);  // quiet in a build's C locale, as the program is
    QCoreApplication application(argc, argv);  // for the image-format plugins
    if (argc < 3) {
        std::fprintf(stderr, "usage: export_icons OUTPUT_DIR SIZE...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "export_icons: %s is no size in pixels\n", argv[i]);
            return 2;
        }
        const QString name = output.filePath(QStringLiteral("ovinta-%1.png").arg(size));
        if (!ovinta::CompactDiscImage(size).save(name, "PNG"))
            return 1;
    }
    // The window's picture for the page, at the screens' common densities.
    for (const int ratio : {1, 2, 3}) {
        const QString name =
            ratio == 1 ? QStringLiteral("stream.png") : QStringLiteral("stream@%1x.png").arg(ratio);
        if (!ovinta::StreamImage(ratio).save(output.filePath(name), "PNG"))
            return 1;
    }
    const std::vector<QImage> designSizes{ovinta::CompactDiscImage(16), ovinta::CompactDiscImage(32)};
    return WriteIco(output.filePath(QStringLiteral("ovinta.ico")), designSizes) ? 0 : 1;
}
