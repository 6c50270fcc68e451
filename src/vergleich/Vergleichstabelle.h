#pragma once

#include "Laeufe.h"
#include "Suchart.h"

#include <QString>
#include <QStringList>

#include <span>

/// One search of a comparison: which, and its run; a run without a history did not end.
struct TTeilnehmer
{
    const TSuchart* Art = nullptr;
    TGelaufen Lauf;
};

/// The table's column heads: Suche, Ergebnis, Weg in Zellen, Schritte, besuchte Zellen,
/// bessere Wege, abgeschnitten.
QStringList Tabellenkopf();

/// A search's row, numbers grouped the German way; "kein Weg zum Ziel" where it found none,
/// "–" where a figure means nothing for it (no way, no bound), "abgebrochen" for a search
/// stopped before its end.
QStringList Tabellenzeile(const TTeilnehmer& t);

/// The table as tab-separated lines, heads first, the numbers as plain digits, so that it
/// pastes into a spreadsheet in any language.
QString Tabellentext(std::span<const TTeilnehmer> teilnehmer);

/// "fertig nach 412 Schritten", "fertig nach 1 Schritt".
QString FertigText(qint64 schritte);
