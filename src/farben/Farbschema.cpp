#include "Farbschema.h"

#include <QCoreApplication>

namespace {

// The two schemes beside "Standard" start from Okabe and Ito's palette for colour-blind
// readers (way blue, goal vermilion, start bluish green, sky blue, yellow) and were moved
// only as far as it took for every pair of squares that share a picture to stay apart, and
// every letter to stay legible on its square, also for eyes without red, green or blue cones
// (the colour test says by how much). "Hoher Kontrast" moves the colours further apart in
// lightness, which a washed-out projector keeps longer than hue, and draws heavier marks and
// letters.
const TFarbschema Schemata[FarbenAnzahl] = {
    {},
    {{0xff000000, 0xff004880, 0xffffffff, 0xff008f70, 0xffc0360c, 0xff20ccff, 0xfff0bc38,
      0xffa0a6c0},
     {0xffffffff, 0xffffffff, 0, 0xff000000, 0xffffffff, 0xff000000, 0xff000000, 0xff000000},
     false,
     1,
     // Blue lines would vanish on the dark blue way; black ones stand out from every square
     // that can carry a mark, with the white halo round them on the dark ones.
     0xff000000,
     0xff000000},
    {{0xff000000, 0xff4a10c8, 0xffffffff, 0xff006e56, 0xffc87510, 0xff10bed8, 0xffffd500,
      0xff989ab0},
     {0xffffffff, 0xffffffff, 0, 0xffffffff, 0xff000000, 0xff000000, 0xff000000, 0xff000000},
     true,
     2,
     0xff000000,
     0xff000000},
};

const char* const Woerter[FarbenAnzahl] = {"standard", "farbenblind", "kontrast"};

} // namespace

const TFarbschema& Farbschema(TFarben farben)
{
    return Schemata[int(farben)];
}

QString Farbwort(TFarben farben)
{
    return QString::fromLatin1(Woerter[int(farben)]);
}

QStringList Farbwoerter()
{
    QStringList woerter;
    for (const char* w : Woerter)
        woerter << QString::fromLatin1(w);
    return woerter;
}

std::optional<TFarben> FarbenAusWort(const QString& wort)
{
    for (int i = 0; i < FarbenAnzahl; ++i)
        if (wort == QLatin1String(Woerter[i])) return TFarben(i);
    return std::nullopt;
}

QString Farbname(TFarben farben)
{
    switch (farben) {
    case TFarben::Standard:
        return QCoreApplication::translate("Farben", "Standard");
    case TFarben::Farbenblind:
        return QCoreApplication::translate("Farben", "Für Farbenblinde");
    case TFarben::Kontrast:
        return QCoreApplication::translate("Farben", "Hoher Kontrast");
    }
    return {};
}

QString Farbfehler(const QString& wort)
{
    return QCoreApplication::translate(
               "Farben", "wendelhag: Die Farben „%1“ gibt es nicht. Möglich sind standard, "
                         "farbenblind und kontrast, zum Beispiel: wendelhag --farben farbenblind")
        .arg(wort);
}

QCommandLineOption Farboption()
{
    return QCommandLineOption(
        QStringLiteral("farben"),
        QCoreApplication::translate(
            "Farben", "Startet mit diesen Farben: standard, farbenblind (für Farbenblinde) oder "
                      "kontrast (hoher Kontrast). Das Kontextmenü „Farben“ ändert sie im Fenster."),
        QCoreApplication::translate("Farben", "Farben"));
}
