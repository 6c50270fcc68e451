// Writes the program's symbol into an icon theme tree, as the desktop looks for it:
//   <ziel>/hicolor/<n>x<n>/apps/wendelhag.png for every size, and
//   <ziel>/hicolor/scalable/apps/wendelhag.svg.
// Runs at build time, so the installed pictures always match the window's icon.

#include "Programmsymbol.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <target folder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    auto ordner = [&](const QString& unter) {
        const QString pfad =
            ziel.filePath(QStringLiteral("hicolor/") + unter + QStringLiteral("/apps"));
        if (!QDir().mkpath(pfad)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(pfad));
            std::exit(1);
        }
        return QDir(pfad);
    };

    for (const int n : Symbolgroessen) {
        const QString datei =
            ordner(QStringLiteral("%1x%1").arg(n)).filePath(QStringLiteral("wendelhag.png"));
        if (!Programmsymbol(n).save(datei, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            return 1;
        }
    }
    QFile svg(ordner(QStringLiteral("scalable")).filePath(QStringLiteral("wendelhag.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgrammsymbolSvg()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
