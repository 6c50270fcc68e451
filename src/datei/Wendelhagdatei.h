#pragma once

#include "Sichern.h"
#include "Wendelhag.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// A maze file is UTF-8 text. Its first line is "Wendelhag 1" (format and version); then one
// line per row of cells, top to bottom: '#' wall, '.' open floor, 'S' start, 'Z' goal. Lines
// that begin with ';' are comments wherever they stand after the first line. Reading accepts
// what editors differ in: a byte-order mark, CRLF or CR line ends, a missing last line end,
// and a space in place of '.'. A maze has 3 to 101 cells either way, rows of one length, and
// exactly one 'S' and one 'Z', which may lie anywhere.

/// The largest file that is read; the largest maze with its line ends takes about 10 KB.
inline constexpr qint64 MaxDateigroesse = 64 * 1024;

/// A comment line of a maze file, and where it stands among the rows of cells.
struct TBemerkung
{
    std::int32_t Reihe = 0; ///< the rows of cells before it
    QString Zeile;          ///< the whole line, its ';' included, without the line end
};

/// What reading a maze file gave: the maze, or why the file was refused.
struct TGelesen
{
    std::optional<TWendelhag> Labyrinth; ///< with its frame of walls, Wand beyond it
    QString Grund; ///< in German, with the file's line and column where there is one
    std::vector<TBemerkung> Bemerkungen{}; ///< the file's comments, in their order
};

/// The maze file that a maze came from or was saved as: where it is, and the comment lines
/// that go with the maze into the file again. An empty path: a maze of no file.
struct TWendelhagdatei
{
    QString Pfad;
    std::vector<TBemerkung> Bemerkungen;
};

/// Reads the bytes of a maze file. The line numbers of a reason are the file's own,
/// counting the first line and the comments; columns count characters.
TGelesen WendelhagLesen(QByteArrayView daten);

/// Reads the maze file at pfad. A missing file, a folder, a file that is not a plain file,
/// one larger than MaxDateigroesse or one that cannot be read each get their own reason.
TGelesen WendelhagLaden(const QString& pfad);

/// The rule of the format that m breaks, nothing when it keeps them all. A way's cells
/// (Weg) break none: they are written as open floor.
std::optional<QString> Regelverstoss(const TWendelhag& m);

/// The file's text for m: the first line, then the rows with the comments where they stood
/// when the file was read, or, without any, a comment that tells the signs before the rows.
/// A way's cells become open floor; the file holds the maze, not a search in it.
QByteArray WendelhagText(const TWendelhag& m, const std::vector<TBemerkung>& bemerkungen = {});

/// Writes m as a maze file at pfad the safe way (Sichern), with the comments as
/// WendelhagText places them; an empty text, or the reason in German, also when m breaks a
/// rule (Regelverstoss), which would give a file that no reading takes back.
QString WendelhagSchreiben(const QString& pfad, const TWendelhag& m,
                           const TAbschluss& abschluss = {},
                           const std::vector<TBemerkung>& bemerkungen = {});

/// The message box's text for a file that was not opened: the file's name, then why.
QString Ablehnung(const QString& pfad, const QString& grund);

/// The suffix of maze files, without the dot.
QString WendelhagEndung();

/// The file dialogs' filter for maze files.
QString WendelhagFilter();
