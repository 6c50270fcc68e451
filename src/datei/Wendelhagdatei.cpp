/*
 * Turns the bytes of a maze file into a maze and a maze back into bytes. Loading checks the path
 * and the size, reads the bytes and hands them to WendelhagLesen, which tests the whole buffer
 * first and then walks it line by line; the first broken rule ends the reading with a reason and
 * no maze. Writing runs the other way: Regelverstoss checks the maze, WendelhagText builds the
 * bytes and Sichern puts them on the disk. The functions share only constants, so calls do not
 * depend on one another.
 */
#include "Wendelhagdatei.h"

#include "Sichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace {

// WendelhagText appends this through data(), which reads up to a terminating zero; the view must
// therefore cover a whole literal.
constexpr std::string_view Kopf = "Wendelhag 1";
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// A refusal has no maze and no comments, even when some were already read; callers tell it from a
// success by the empty Labyrinth.
TGelesen Abgelehnt(const QString& grund)
{
    return {std::nullopt, grund};
}

// Shared by the check before reading and the one on the bytes, so that both give the same words.
QString ZuGross()
{
    return QCoreApplication::translate(
        "Wendelhagdatei", "Die Datei ist größer als 64 KB; so groß ist kein Wendelhag.");
}

/// Decodes one line of UTF-8 into its characters; where a byte starts no valid character,
/// gives the column (counting characters from 1) at which it stands.
std::optional<int> Dekodieren(std::string_view zeile, std::u32string& zeichen)
{
    // WendelhagLesen passes the same buffer for line after line; without this the characters of
    // earlier lines would stay in front.
    zeichen.clear();
    for (std::size_t i = 0; i < zeile.size();) {
        const auto c0 = static_cast<unsigned char>(zeile[i]);
        // Taken at the lead byte, so a fault in a later byte of the sequence is reported where the
        // character begins: "a", C3, "(" gives column 2.
        const int spalte = int(zeichen.size()) + 1;
        if (c0 < 0x80) {
            zeichen.push_back(c0);
            ++i;
            continue;
        }
        // The lead byte's high bits give the length n, its low bits the start of the code;
        // kleinster is the smallest code that needs that length. C3 A4 gives n = 2 and 0x03, then
        // 0x03 << 6 | 0x24 = 0xE4, "ä". C0 AF would give 0x2F, below 0x80, and is refused as
        // overlong.
        std::size_t n = 0;
        char32_t code = 0, kleinster = 0;
        if ((c0 & 0xE0) == 0xC0) {
            n = 2, code = c0 & 0x1F, kleinster = 0x80;
        } else if ((c0 & 0xF0) == 0xE0) {
            n = 3, code = c0 & 0x0F, kleinster = 0x800;
        } else if ((c0 & 0xF8) == 0xF0) {
            n = 4, code = c0 & 0x07, kleinster = 0x10000;
        } else {
            // A continuation byte without a lead, 80 to BF, or a byte from F8 up.
            return spalte;
        }
        // The line ends inside the sequence. This must come before the loop below, which reads n -
        // 1 bytes further.
        if (i + n > zeile.size()) return spalte;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(zeile[i + k]);
            if ((c & 0xC0) != 0x80) return spalte;
            code = code << 6 | (c & 0x3F);
        }
        // Overlong forms, surrogates and codes beyond Unicode are no characters.
        if (code < kleinster || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return spalte;
        zeichen.push_back(code);
        i += n;
    }
    // No column means success: the whole line is in zeichen.
    return std::nullopt;
}

QString Text(const std::u32string& zeichen)
{
    // Characters beyond U+FFFF take two units in a QString, so columns and row lengths are counted
    // in the UTF-32 text and not in this result.
    return QString::fromUcs4(zeichen.data(), qsizetype(zeichen.size()));
}

/// A character as a reason names it: itself in quotes, or its code where it would not show.
QString Zeichenname(char32_t c)
{
    // isPrint holds for spaces as well, hence the second test: a no-break space is named U+00A0, a
    // tab U+0009.
    if (QChar::isPrint(c) && !QChar::isSpace(c))
        return QStringLiteral("„%1“").arg(QString::fromUcs4(&c, 1));
    return QStringLiteral("U+%1").arg(
        QString::number(uint(c), 16).toUpper().rightJustified(4, '0'));
}

/// Why the first line is not the one a maze file starts with; nothing when it is.
std::optional<QString> KopfPruefen(const std::u32string& zeile)
{
    // The line must match exactly. "Wendelhag 2" and also "Wendelhag 1" with a space behind it are
    // reported as an unknown version; other text, such as "wendelhag 1", as a wrong beginning.
    const QString text = Text(zeile);
    if (text == QLatin1StringView(Kopf)) return std::nullopt;
    const QString wendelhag = QStringLiteral("Wendelhag ");
    // Long lines are cut, so that the message box stays readable.
    auto gekuerzt = [](const QString& t) { return t.size() > 30 ? t.left(30) + "…" : t; };
    if (text.startsWith(wendelhag))
        return QCoreApplication::translate(
                   "Wendelhagdatei", "Zeile 1: Die Fassung „%1“ des Formats ist unbekannt; gelesen "
                                     "wird „Wendelhag 1“.")
            .arg(gekuerzt(text.mid(wendelhag.size())));
    if (text.isEmpty())
        return QCoreApplication::translate(
            "Wendelhagdatei", "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese "
                              "mit einer leeren Zeile.");
    return QCoreApplication::translate(
               "Wendelhagdatei",
               "Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit "
               "„%1“.")
        .arg(gekuerzt(text));
}

QString Bereich()
{
    // A part of a sentence, put into the longer reasons about sizes.
    return QCoreApplication::translate("Wendelhagdatei", "ein Wendelhag hat 3 bis 101");
}

} // namespace

TGelesen WendelhagLesen(QByteArrayView daten)
{
    // Checked here too, since the bytes need not come through WendelhagLaden, and a file may have
    // grown after its size was asked.
    if (daten.size() > MaxDateigroesse) return Abgelehnt(ZuGross());
    std::string_view text(daten.data(), std::size_t(daten.size()));
    // Editors on Windows offer "Unicode" beside UTF-8: the text is there, in other bytes.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Abgelehnt(QCoreApplication::translate("Wendelhagdatei",
                                                     "Die Datei ist als UTF-16 gespeichert; eine "
                                                     "Wendelhag-Datei ist UTF-8."));
    // Must follow the UTF-16 test: Latin text in UTF-16 is full of zero bytes and would get this
    // less helpful reason.
    if (text.find('\0') != std::string_view::npos)
        return Abgelehnt(QCoreApplication::translate(
            "Wendelhagdatei", "Die Datei ist keine Textdatei: sie enthält Nullbytes."));
    // Removed before the test for emptiness, so that a file of nothing but the mark counts as
    // empty, and before the first line is compared and its columns are counted.
    if (text.starts_with(Bom)) text.remove_prefix(Bom.size());
    if (text.empty())
        return Abgelehnt(QCoreApplication::translate("Wendelhagdatei", "Die Datei ist leer."));

    TWendelhag m;
    // Counts rows of cells only, while zeile below counts every line of the file.
    std::int32_t reihen = 0;
    int laenge = 0, ersteReihe = 0;
    // Where S and Z were found, in the file's lines and columns. Both count from 1, so a line of 0
    // means not found yet.
    int startZeile = 0, startSpalte = 0, zielZeile = 0, zielSpalte = 0;
    std::u32string zeichen;
    std::vector<TBemerkung> bemerkungen;
    std::size_t pos = 0;
    for (int zeile = 1; pos < text.size(); ++zeile) {
        // CRLF, CR and LF each end a line; after the last line end no line follows.
        const std::size_t ende = text.find_first_of("\r\n", pos);
        const std::string_view inhalt =
            text.substr(pos, ende == std::string_view::npos ? std::string_view::npos : ende - pos);
        // Sets pos to the start of the next line before anything can skip to it with continue. In
        // "ab\r\ncd" the end is at 2 and pos becomes 4; with a single "\n" it would be 3.
        if (ende == std::string_view::npos)
            pos = text.size();
        else
            pos = ende + (text.substr(ende, 2) == "\r\n" ? 2 : 1);

        // Comes before the comment test, so comments must be valid UTF-8 as well.
        if (const std::optional<int> spalte = Dekodieren(inhalt, zeichen))
            return Abgelehnt(QCoreApplication::translate(
                                 "Wendelhagdatei", "Zeile %1, Spalte %2: kein gültiges UTF-8.")
                                 .arg(zeile)
                                 .arg(*spalte));
        if (zeile == 1) {
            if (const std::optional<QString> grund = KopfPruefen(zeichen)) return Abgelehnt(*grund);
            continue;
        }
        // An empty line is not skipped: it goes on as a row of no cells and is refused below, also
        // at the end of the file.
        if (!zeichen.empty() && zeichen.front() == U';') {
            bemerkungen.push_back({reihen, Text(zeichen)});
            continue;
        }

        // The whole row is checked before its length, so that a stray character is reported at its
        // place and not as a wrong length. The filling loop below relies on this: what is not '#',
        // 'S' or 'Z' there is open floor.
        for (std::size_t i = 0; i < zeichen.size(); ++i) {
            switch (zeichen[i]) {
            case U'#':
            case U'.':
            case U' ':
            case U'S':
            case U'Z':
                continue;
            default:
                return Abgelehnt(
                    QCoreApplication::translate("Wendelhagdatei",
                                                "Zeile %1, Spalte %2: unbekanntes Zeichen %3.")
                        .arg(zeile)
                        .arg(i + 1)
                        .arg(Zeichenname(zeichen[i])));
            }
        }
        const int n = int(zeichen.size());
        // Refuses the row before it is stored, which keeps y within MaxZellen when Feld is
        // written.
        if (++reihen > MaxZellen)
            return Abgelehnt(QCoreApplication::translate(
                                 "Wendelhagdatei", "Zeile %1: mehr als 101 Reihen von Zellen; %2.")
                                 .arg(zeile)
                                 .arg(Bereich()));
        // The first row sets the length for the rest; its upper limit also bounds x below.
        if (reihen == 1) {
            if (n < 3 || n > MaxZellen)
                return Abgelehnt(QCoreApplication::translate(
                                     "Wendelhagdatei", "Zeile %1 hat %2 Zeichen; %3 je Reihe.")
                                     .arg(zeile)
                                     .arg(n)
                                     .arg(Bereich()));
            laenge = n;
            ersteReihe = zeile;
        } else if (n != laenge) {
            return Abgelehnt(QCoreApplication::translate(
                                 "Wendelhagdatei", "Zeile %1 hat %2 Zeichen, Zeile %3 hat %4.")
                                 .arg(zeile)
                                 .arg(n)
                                 .arg(ersteReihe)
                                 .arg(laenge));
        }

        // Cells count from 1 and Feld takes the column first: the first character of the first row
        // is Feld[1][1].
        const std::int32_t y = reihen;
        for (int i = 0; i < n; ++i) {
            const std::int32_t x = i + 1;
            std::uint8_t code = Frei;
            if (zeichen[i] == U'#') code = Wand;
            if (zeichen[i] == U'S' || zeichen[i] == U'Z') {
                const bool start = zeichen[i] == U'S';
                int& frueherZeile = start ? startZeile : zielZeile;
                int& frueherSpalte = start ? startSpalte : zielSpalte;
                if (frueherZeile)
                    return Abgelehnt(
                        QCoreApplication::translate("Wendelhagdatei",
                                                    "Zeile %1, Spalte %2: %3; %4 steht in Zeile "
                                                    "%5, Spalte %6.")
                            .arg(zeile)
                            .arg(x)
                            .arg(start ? QCoreApplication::translate("Wendelhagdatei",
                                                                     "ein zweiter Start „S“")
                                       : QCoreApplication::translate("Wendelhagdatei",
                                                                     "ein zweites Ziel „Z“"))
                            .arg(start ? QCoreApplication::translate("Wendelhagdatei", "der erste")
                                       : QCoreApplication::translate("Wendelhagdatei", "das erste"))
                            .arg(frueherZeile)
                            .arg(frueherSpalte));
                frueherZeile = zeile;
                frueherSpalte = x;
                code = start ? Start : Ziel;
                (start ? m.StartX : m.ZielX) = std::uint8_t(x);
                (start ? m.StartY : m.ZielY) = std::uint8_t(y);
            }
            m.Feld[x][y] = code;
        }
    }

    // Too many rows were refused in the loop, too few can only be told here. None, one and more
    // have wordings of their own.
    if (reihen < 3)
        return Abgelehnt(
            reihen == 0
                ? QCoreApplication::translate("Wendelhagdatei",
                                              "Die Datei hat keine Reihe von Zellen; %1.")
                      .arg(Bereich())
                : (reihen == 1
                       ? QCoreApplication::translate("Wendelhagdatei",
                                                     "Die Datei hat nur %1 Reihe von Zellen; %2.",
                                                     nullptr, reihen)
                       : QCoreApplication::translate("Wendelhagdatei",
                                                     "Die Datei hat nur %1 Reihen von Zellen; %2.",
                                                     nullptr, reihen))
                      .arg(reihen)
                      .arg(Bereich()));
    // Told only after the last row, because S and Z may lie anywhere.
    if (!startZeile)
        return Abgelehnt(
            QCoreApplication::translate("Wendelhagdatei", "Der Wendelhag hat keinen Start „S“."));
    if (!zielZeile)
        return Abgelehnt(
            QCoreApplication::translate("Wendelhagdatei", "Der Wendelhag hat kein Ziel „Z“."));
    // The cells were filled into a record of walls, so the frame around them is in place
    // already; the sizes make it the frame.
    m.Breite = laenge;
    m.Hoehe = reihen;
    return {m, {}, std::move(bemerkungen)};
}

TGelesen WendelhagLaden(const QString& pfad)
{
    // The tests go from the general to the particular, each with its own reason: a folder is no
    // plain file either, so isDir must be asked before isFile.
    const QFileInfo info(pfad);
    if (!info.exists())
        return Abgelehnt(QCoreApplication::translate("Wendelhagdatei", "Die Datei gibt es nicht."));
    if (info.isDir())
        return Abgelehnt(
            QCoreApplication::translate("Wendelhagdatei", "Das ist ein Ordner, keine Datei."));
    // A device or a pipe might never end, or wait for a writer.
    if (!info.isFile())
        return Abgelehnt(QCoreApplication::translate(
            "Wendelhagdatei", "Das ist keine gewöhnliche Datei, sondern ein Gerät "
                              "oder eine Verbindung."));
    // Spares opening and reading a file that would be refused anyway.
    if (info.size() > MaxDateigroesse) return Abgelehnt(ZuGross());
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Abgelehnt(
            QCoreApplication::translate("Wendelhagdatei", "Die Datei lässt sich nicht lesen (%1).")
                .arg(datei.errorString()));
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray daten = datei.read(MaxDateigroesse + 1);
    // A failed read can return no bytes or only some; without this test it would pass for an empty
    // or a damaged maze file.
    if (datei.error() != QFileDevice::NoError)
        return Abgelehnt(
            QCoreApplication::translate("Wendelhagdatei", "Die Datei lässt sich nicht lesen (%1).")
                .arg(datei.errorString()));
    return WendelhagLesen(daten);
}

std::optional<QString> Regelverstoss(const TWendelhag& m)
{
    // Must come first: the loops below use both sizes as indices into Feld.
    if (m.Breite < 3 || m.Breite > MaxZellen || m.Hoehe < 3 || m.Hoehe > MaxZellen)
        return QCoreApplication::translate("Wendelhagdatei",
                                           "Der Wendelhag hat %1 × %2 Zellen; %3 je Richtung.")
            .arg(m.Breite)
            .arg(m.Hoehe)
            .arg(Bereich());
    // The noted places are data of their own and may lie outside the maze; the conditions below
    // ask this before they look into Feld.
    auto innen = [&m](std::int32_t x, std::int32_t y) {
        return x >= 1 && x <= m.Breite && y >= 1 && y <= m.Hoehe;
    };
    int starts = 0, ziele = 0;
    for (std::int32_t y = 1; y <= m.Hoehe; ++y)
        for (std::int32_t x = 1; x <= m.Breite; ++x) {
            const std::uint8_t c = m.Feld[x][y];
            // Stricter than WendelhagText, which looks up values as far as Rand in its table and
            // writes '#' for those beyond.
            if (c > Ziel)
                return QCoreApplication::translate("Wendelhagdatei",
                                                   "Die Zelle %1, %2 hat den unbekannten Wert %3.")
                    .arg(x)
                    .arg(y)
                    .arg(c);
            starts += c == Start;
            ziele += c == Ziel;
        }
    // One start in the field and a start at the noted place together mean that they are the same
    // cell. The goal is tested likewise.
    if (starts != 1 || !innen(m.StartX, m.StartY) || m.Feld[m.StartX][m.StartY] != Start)
        return QCoreApplication::translate(
            "Wendelhagdatei", "Der Wendelhag hat nicht genau einen Start, oder der Start steht "
                              "nicht, wo er vermerkt ist.");
    if (ziele != 1 || !innen(m.ZielX, m.ZielY) || m.Feld[m.ZielX][m.ZielY] != Ziel)
        return QCoreApplication::translate(
            "Wendelhagdatei", "Der Wendelhag hat nicht genau ein Ziel, oder das Ziel steht "
                              "nicht, wo es vermerkt ist.");
    return std::nullopt;
}

QByteArray WendelhagText(const TWendelhag& m, const std::vector<TBemerkung>& bemerkungen)
{
    // A search's marks lie on open floor: a picture that still has them is its maze.
    static constexpr char Zeichen[] = {'#', '.', '.', 'S', 'Z', '.', '.'};
    // A maze of a file of its own keeps that file's comments, and the legend only when it
    // came with it: saved again, a file does not gather legends.
    static const std::vector<TBemerkung> Legende{
        {0, QStringLiteral("; # Wand, . frei, S Start, Z Ziel")}};
    // Chosen by reference, without a copy; bemerkungen must outlive the loop, which a parameter
    // does.
    const std::vector<TBemerkung>& zeilen = bemerkungen.empty() ? Legende : bemerkungen;
    QByteArray text;
    // 64 bytes for the first line and a short comment, then a line end per row: 101 × 101 cells
    // give 64 + 102 × 101 = 10366. Longer comments make the text grow.
    text.reserve(64 + (m.Breite + 1) * m.Hoehe);
    text += Kopf.data();
    text += '\n';
    // The rules are not checked here, so the sizes are held within the field before they serve as
    // indices.
    const std::int32_t breite = std::clamp(m.Breite, 0, MaxZellen);
    const std::int32_t hoehe = std::clamp(m.Hoehe, 0, MaxZellen);
    // Moves forward only, through all rows, so the comments must be in ascending order of Reihe,
    // as reading collects them.
    auto it = zeilen.begin();
    // Runs one step past the last row for the comments behind it. With three rows, a comment with
    // Reihe 0 comes out at y = 1 before the first row, one with Reihe 2 at y = 3, and one with
    // Reihe 3 at y = 4.
    for (std::int32_t y = 1; y <= hoehe + 1; ++y) {
        // Those behind the last row stay behind it, also those of a taller maze.
        for (; it != zeilen.end() && (it->Reihe < y || y > hoehe); ++it)
            text += it->Zeile.toUtf8() + '\n';
        // The extra step has no row of cells to write.
        if (y > hoehe) break;
        for (std::int32_t x = 1; x <= breite; ++x)
            text += m.Feld[x][y] <= Rand ? Zeichen[m.Feld[x][y]] : '#';
        // Lines end in LF, the last one too, whatever line ends the file had when it was read.
        text += '\n';
    }
    return text;
}

QString WendelhagSchreiben(const QString& pfad, const TWendelhag& m, const TAbschluss& abschluss,
                           const std::vector<TBemerkung>& bemerkungen)
{
    // Checked before Sichern is called, so a maze that breaks a rule leaves the file at pfad
    // untouched.
    if (const std::optional<QString> grund = Regelverstoss(m)) return *grund;
    return Sichern(pfad, WendelhagText(m, bemerkungen), abschluss);
}

QString Ablehnung(const QString& pfad, const QString& grund)
{
    // Both values go into one call of arg: a "%2" within the path stays as it is, where a second
    // call would replace it.
    return QCoreApplication::translate("Wendelhagdatei",
                                       "Der Wendelhag „%1“ ließ sich nicht öffnen. %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

QString WendelhagEndung()
{
    // TAblage compares a dropped file's suffix with this, so it has no dot.
    return QStringLiteral("wendelhag");
}

QString WendelhagFilter()
{
    // Spells the suffix out again; it must change together with WendelhagEndung.
    return QStringLiteral("Wendelhag (*.wendelhag)");
}
