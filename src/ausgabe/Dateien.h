#pragma once

#include "Malen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSaveFile;

/// The kinds of file a picture can be saved as.
enum class TDateiart { Png, Svg, Pdf };

/// The kind that a file name's suffix names (in any case), nothing for a suffix not offered.
std::optional<TDateiart> DateiartVon(const QString& pfad);

/// The suffix of a kind, without the dot.
QString Endung(TDateiart art);

/// The file dialog's filters, one a kind, in the order PNG, SVG, PDF.
QStringList Dateifilter();

/// The kind a filter of Dateifilter stands for.
std::optional<TDateiart> DateiartVonFilter(const QString& filter);

/// The name proposed for a maze: wendelhag-<w>x<h>.png, w and h in rooms.
QString Dateivorschlag(const TWendelhag& m);

/// Puts a save file whose bytes are all written under its name, as QSaveFile::commit does;
/// false when that failed, with the file's error set.
using TAbschluss = std::function<bool(QSaveFile&)>;

/// Writes the picture as a file of the kind through a QSaveFile, so that the name holds
/// either the whole new file or what it held before; an empty text, or the reason in German.
/// The file is put under its name by `abschluss`, QSaveFile::commit when it is empty.
QString Schreiben(const QString& pfad, TDateiart art, const TMotiv& motiv,
                  const QFont& titelschrift, const TAbschluss& abschluss = {});
