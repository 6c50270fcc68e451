/*
 * Turns the runs of a comparison into text: one template builds a search's cells, and its two
 * callers differ only in how they write numbers, grouped for display and as plain digits for
 * copying.
 */
#include "Vergleichstabelle.h"

#include "Stand.h"

namespace {

const QString Strich = QStringLiteral("–");

/// The row's cells, each number through `zahl`.
template <class TZahl> QStringList Zellen(const TTeilnehmer& t, TZahl zahl)
{
    const TSuchart& art = *t.Art;
    const TSuchergebnis& e = t.Lauf.Ergebnis;
    // The row of a stopped search still has seven cells, so that its columns stay under their
    // heads.
    if (!t.Lauf.Verlauf)
        return {QString::fromUtf8(art.Name),
                QStringLiteral("abgebrochen"),
                Strich,
                Strich,
                Strich,
                Strich,
                Strich};
    // A search that found no way still shows its steps and visited cells; only the length of the
    // way becomes a dash.
    return {
        QString::fromUtf8(art.Name),
        e.Gefunden ? QString::fromUtf8(art.Ergebnis) : QStringLiteral("kein Weg zum Ziel"),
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
    // The order has to match the cells built in Zellen(), which are placed by position alone.
    return {QStringLiteral("Suche"),           QStringLiteral("Ergebnis"),
            QStringLiteral("Weg in Zellen"),   QStringLiteral("Schritte"),
            QStringLiteral("besuchte Zellen"), QStringLiteral("bessere Wege"),
            QStringLiteral("abgeschnitten")};
}

QStringList Tabellenzeile(const TTeilnehmer& t)
{
    return Zellen(t, [](qint64 n) { return Zahl(n); });
}

QString Tabellentext(std::span<const TTeilnehmer> teilnehmer)
{
    QString text = Tabellenkopf().join('\t') + '\n';
    for (const TTeilnehmer& t : teilnehmer)
        text += Zellen(t, [](qint64 n) { return QString::number(n); }).join('\t') + '\n';
    return text;
}

QString FertigText(qint64 schritte)
{
    return QStringLiteral("fertig nach %1 %2")
        .arg(Zahl(schritte),
             schritte == 1 ? QStringLiteral("Schritt") : QStringLiteral("Schritten"));
}
