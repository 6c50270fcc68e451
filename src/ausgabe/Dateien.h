#pragma once

#include "Malen.h"
#include "Sichern.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The kinds of file the save dialog offers: three pictures, and the maze itself.
enum class TDateiart { Png, Svg, Pdf, Wendelhag };

/// The kind that a file name's suffix names (in any case), nothing for a suffix not offered.
std::optional<TDateiart> DateiartVon(const QString& pfad);

/// The suffix of a kind, without the dot.
QString Endung(TDateiart art);

/// The file dialog's filters, one a kind, in the order PNG, SVG, PDF, Wendelhag.
QStringList Dateifilter();

/// The kind a filter of Dateifilter stands for.
std::optional<TDateiart> DateiartVonFilter(const QString& filter);

/// The name proposed for a maze: wendelhag-<w>x<h>.png, w and h in rooms.
QString Dateivorschlag(const TWendelhag& m);

/// The name proposed for a worksheet of m: arbeitsblatt-<w>x<h>.pdf, w and h in rooms.
QString Arbeitsblattvorschlag(const TWendelhag& m);

/// Writes the picture as a file of the kind through a QSaveFile (Sichern), so that the name
/// holds either the whole new file or what it held before; an empty text, or the reason in
/// German. A maze file holds the motiv's record without the marks of a search. The file is
/// put under its name by `abschluss`, QSaveFile::commit when it is empty.
QString Schreiben(const QString& pfad, TDateiart art, const TMotiv& motiv,
                  const QFont& titelschrift, const TAbschluss& abschluss = {});

/// Writes the worksheet as a PDF the same safe way; an empty text, or the reason in German.
QString ArbeitsblattSchreiben(const QString& pfad, const TArbeitsblatt& blatt, const TMotiv& motiv,
                              const QFont& titelschrift, const TAbschluss& abschluss = {});
