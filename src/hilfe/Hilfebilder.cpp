#include "Hilfebilder.h"

#include "Malen.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

QString Hilfetext()
{
    // Each language has its own text, with the same pictures.
    QFile datei(QCoreApplication::translate("Hilfe", ":/hilfe/hilfe.md", "die Datei der Hilfe"));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

QStringList Hilfebildnamen(const QString& text)
{
    static const QRegularExpression bild(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    QStringList namen;
    for (auto it = bild.globalMatch(text); it.hasNext();)
        namen << it.next().captured(1);
    namen.removeDuplicates();
    return namen;
}

TWendelhag LabyrinthAusZeilen(const QStringList& zeilen)
{
    TWendelhag m;
    m.Hoehe = std::int32_t(zeilen.size());
    for (const QString& z : zeilen)
        m.Breite = std::max(m.Breite, std::int32_t(z.size()));
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            const QChar c = x <= zeilen[y - 1].size() ? zeilen[y - 1][x - 1] : u'#';
            std::uint8_t code = Wand;
            if (c == u' ') code = Frei;
            if (c == u'O') code = Weg;
            if (c == u'S') code = Start;
            if (c == u'Z') code = Ziel;
            if (c == u'x') code = Besucht;
            if (c == u'~') code = Rand;
            m.Feld[x][y] = code;
        }
    return m;
}

std::map<QString, QImage> Hilfebilder(const QFont& labyrinthschrift, int s, QColor grund,
                                      int faktor, const TFarbschema& schema)
{
    auto zelle = [](std::uint8_t code) {
        TWendelhag m;
        m.Breite = m.Hoehe = 1;
        m.Feld[1][1] = code;
        return m;
    };
    // A maze of 4 × 3 rooms without loops: the depth-first search has followed the passage
    // at the top right into its dead end and come back, and now stands at the bottom, the
    // way to the goal to its right.
    const TWendelhag tiefe = LabyrinthAusZeilen({
        "#########",
        "OOOO#   #",
        "###O# # #",
        "# #OOO# #",
        "# ###O###",
        "#    O  Z",
        "#########",
    });
    // The same maze with a loop at the right: the best way found, as the small picture shows
    // it.
    const TWendelhag kuerzeste = LabyrinthAusZeilen({
        "#########",
        "OOOO#   #",
        "###O# # #",
        "# #OOO  #",
        "# ###O###",
        "#    OOOZ",
        "#########",
    });
    // The same maze with the loop, the breadth-first search after 9 steps: the wave has
    // split at the crossing in the middle and runs on in three directions at once.
    const TWendelhag breite = LabyrinthAusZeilen({
        "#########",
        "Sxxx#   #",
        "###x#~# #",
        "# #xxxx~#",
        "# ###~###",
        "#       Z",
        "#########",
    });
    const std::pair<const char*, TWendelhag> bilder[] = {
        {"hilfe/wand.png", zelle(Wand)},     {"hilfe/frei.png", zelle(Frei)},
        {"hilfe/weg.png", zelle(Weg)},       {"hilfe/start.png", zelle(Start)},
        {"hilfe/ziel.png", zelle(Ziel)},     {"hilfe/tiefensuche.png", tiefe},
        {"hilfe/kuerzester.png", kuerzeste}, {"hilfe/besucht.png", zelle(Besucht)},
        {"hilfe/rand.png", zelle(Rand)},     {"hilfe/verlassen.png", zelle(Verlassen)},
        {"hilfe/breitensuche.png", breite},
    };
    std::map<QString, QImage> ergebnis;
    for (const auto& [name, m] : bilder)
        ergebnis[QString::fromLatin1(name)] =
            Rasterbild(m, s, labyrinthschrift, grund, faktor, schema);
    return ergebnis;
}
