/*
 * Turns searches and their runs into text: a row of cells for display, the whole table for
 * copying, and the line for a finished search. Both table forms build their rows through Zellen
 * and differ only in the number formatter they pass in, so a search reads alike in each. Head and
 * cells are matched by position alone, so a column added or moved must change in Tabellenkopf and
 * in both lists of Zellen.
 */
#include "Vergleichstabelle.h"

#include "Stand.h"

#include <QCoreApplication>

namespace {

const QString Strich = QStringLiteral("–");

/// The row's cells, each number through `zahl`.
template <class TZahl> QStringList Zellen(const TTeilnehmer& t, TZahl zahl)
{
    // Art must be set even for a stopped search, whose row still shows its name.
    const TSuchart& art = *t.Art;
    const TSuchergebnis& e = t.Lauf.Ergebnis;
    if (!t.Lauf.Verlauf)
        return {Suchtext(art.Name),
                QCoreApplication::translate("Vergleich", "abgebrochen"),
                Strich,
                Strich,
                Strich,
                Strich,
                Strich};
    // With Gefunden and Schranke both false, only steps and visited cells are numbers; the other
    // three figures are dashes.
    return {
        Suchtext(art.Name),
        e.Gefunden ? Suchtext(art.Ergebnis)
                   : QCoreApplication::translate("Vergleich", "kein Weg zum Ziel"),
        e.Gefunden ? zahl(e.Weg) : Strich,
        zahl(e.Schritte),
        zahl(e.Besucht),
        art.Schranke ? zahl(e.Bessere) : Strich,
        art.Schranke ? zahl(e.Abgeschnitten) : Strich,
    };
}

} // namespace

QStringList Tabellenkopf()
{
    return {QCoreApplication::translate("Vergleich", "Suche"),
            QCoreApplication::translate("Vergleich", "Ergebnis"),
            QCoreApplication::translate("Vergleich", "Weg in Zellen"),
            QCoreApplication::translate("Vergleich", "Schritte"),
            QCoreApplication::translate("Vergleich", "besuchte Zellen"),
            QCoreApplication::translate("Vergleich", "bessere Wege"),
            QCoreApplication::translate("Vergleich", "abgeschnitten")};
}

QStringList Tabellenzeile(const TTeilnehmer& t)
{
    return Zellen(t, [](qint64 n) { return Zahl(n); });
}

QString Tabellentext(std::span<const TTeilnehmer> teilnehmer)
{
    QString text = Tabellenkopf().join('\t') + '\n';
    // Every row ends in a newline, the last too; with no searches the heads stand alone.
    for (const TTeilnehmer& t : teilnehmer)
        text += Zellen(t, [](qint64 n) { return QString::number(n); }).join('\t') + '\n';
    return text;
}

QString FertigText(qint64 schritte)
{
    // translate takes its plural count as an int; the number shown comes from the full qint64
    // through %1.
    const int n = Anzahl(schritte);
    return (schritte == 1
                ? QCoreApplication::translate("Vergleich", "fertig nach %1 Schritt", nullptr, n)
                : QCoreApplication::translate("Vergleich", "fertig nach %1 Schritten", nullptr, n))
        .arg(Zahl(schritte));
}
