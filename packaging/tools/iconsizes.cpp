// SPDX-License-Identifier: GPL-3.0-or-later
// iconsizes: draws the program icon at the sizes a desktop's icon theme looks for, from the
// 32 x 32 art, pixel for pixel (nearest neighbour), so that every size stays crisp.
//
// Usage: iconsizes <icon.bmp> <outdir> <name> <size>...
// Writes <outdir>/<size>x<size>/apps/<name>.png for each size.

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: iconsizes <icon.bmp> <outdir> <name> <size>...\n");
    return 2;
  }
  const QImage art = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (art.isNull()) {
    std::fprintf(stderr, "iconsizes: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString outdir = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "iconsizes: bad size %s\n", argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(size);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const QImage scaled = art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!QDir().mkpath(folder) || !scaled.save(file, "PNG")) {
      std::fprintf(stderr, "iconsizes: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
