/*
 * Turns a maze or worksheet into the bytes of a PNG, SVG or PDF file and hands them to Sichern
 * together with the caller's `abschluss`. Schreiben picks the encoder by kind; a maze file skips
 * the encoders and goes to WendelhagSchreiben. The encoders share one contract: an empty byte
 * array means failure, and the callers turn that into a message. The lookups between suffix,
 * filter and kind all rest on the table Arten and on Endung, so a new kind has to be added to each
 * of them.
 */
#include "Dateien.h"

#include "Sichern.h"
#include "Wendelhagdatei.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

/// The PNG file's bytes; nothing, with the writer's reason in `fehler`, when it failed.
QByteArray Png(const TMotiv& motiv, QString& fehler)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    // Dateizelle raises small cells to 24 pixels, so a box of 10 is drawn at 24 and one of 30
    // stays at 30.
    if (!schreiber.write(Dateibild(motiv.Labyrinth, Dateizelle(motiv.s), motiv.Schrift, motiv.Grund,
                                   motiv.Schema))) {
        fehler = schreiber.errorString();
        // Bytes already in the buffer are dropped, since Schreiben knows a failure by empty data.
        return {};
    }
    return daten;
}

QByteArray Svg(const TMotiv& motiv)
{
    const int s = Dateizelle(motiv.s);
    const QSize groesse = Rastergroesse(motiv.Labyrinth, s);
    QByteArray daten;
    QBuffer puffer(&daten);
    // The generator finishes its output when the painter ends, so the inner block destroys both,
    // painter first, before the bytes are returned.
    puffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        // At 96 dpi a pixel is what browsers and drawing programs take for one.
        svg.setResolution(96);
        svg.setSize(groesse);
        // View box and size are equal, so one painter unit is one pixel: 21 cells of 24 pixels
        // give a width of 21 * 24 + 1 = 505.
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(Titel(motiv.Labyrinth));
        svg.setDescription(QStringLiteral("Wendelhag"));
        QPainter p(&svg);
        DateiMalen(p, motiv.Labyrinth, s, motiv.Schrift, motiv.Grund, motiv.Schema);
    }
    return daten;
}

QByteArray Pdf(const TMotiv& motiv, const QFont& titelschrift)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(Titel(motiv.Labyrinth));
        pdf.setCreator(QStringLiteral("Wendelhag"));
        // The page is set up before the painter begins, so that the first page already has this
        // layout.
        SeiteEinrichten(pdf);
        QPainter p(&pdf);
        SeiteMalen(p, pdf, motiv, titelschrift);
    }
    return daten;
}

// The maze comes from `blatt`; `motiv` lends only cell size, font and colours. A solution adds a
// second page, which is why the painting code needs the writer as well as the painter.
QByteArray Arbeitsblatt(const TArbeitsblatt& blatt, const TMotiv& motiv, const QFont& titelschrift)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(QCoreApplication::translate("Dateien", "Arbeitsblatt %1")
                         .arg(blatt.Titel.isEmpty() ? Titel(blatt.Labyrinth) : blatt.Titel));
        pdf.setCreator(QStringLiteral("Wendelhag"));
        SeiteEinrichten(pdf);
        QPainter p(&pdf);
        ArbeitsblattMalen(p, pdf, blatt, motiv, titelschrift);
    }
    return daten;
}

// In the order of Dateifilter: DateiartVonFilter uses one index for both lists.
constexpr TDateiart Arten[] = {TDateiart::Png, TDateiart::Svg, TDateiart::Pdf,
                               TDateiart::Wendelhag};

} // namespace

std::optional<TDateiart> DateiartVon(const QString& pfad)
{
    // Only what follows the last dot counts, in lower case: "blatt.v2.PDF" gives "pdf". The
    // suffixes from Endung must therefore be lower case to match.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    for (TDateiart art : Arten)
        if (endung == Endung(art)) return art;
    return std::nullopt;
}

QString Endung(TDateiart art)
{
    switch (art) {
    case TDateiart::Svg:
        return QStringLiteral("svg");
    case TDateiart::Pdf:
        return QStringLiteral("pdf");
    case TDateiart::Wendelhag:
        return WendelhagEndung();
    case TDateiart::Png:
        break;
    }
    return QStringLiteral("png");
}

QStringList Dateifilter()
{
    return {QCoreApplication::translate("Dateien", "PNG-Bild (*.png)"),
            QCoreApplication::translate("Dateien", "SVG-Vektorgrafik (*.svg)"),
            QCoreApplication::translate("Dateien", "PDF-Dokument, A4 (*.pdf)"), WendelhagFilter()};
}

std::optional<TDateiart> DateiartVonFilter(const QString& filter)
{
    // The filters are translated anew on each call, so a filter text matches only in the language
    // it was made in.
    const QStringList filter4 = Dateifilter();
    for (int i = 0; i < 4; ++i)
        if (filter == filter4[i]) return Arten[i];
    return std::nullopt;
}

QString Dateivorschlag(const TWendelhag& m)
{
    // Rooms lie between walls, so w rooms take 2w + 1 cells: 41 x 31 cells give
    // "wendelhag-20x15.png".
    return QStringLiteral("wendelhag-%1x%2.png").arg((m.Breite - 1) / 2).arg((m.Hoehe - 1) / 2);
}

QString Arbeitsblattvorschlag(const TWendelhag& m)
{
    return QCoreApplication::translate("Dateien", "arbeitsblatt-%1x%2.pdf")
        .arg((m.Breite - 1) / 2)
        .arg((m.Hoehe - 1) / 2);
}

QString Schreiben(const QString& pfad, TDateiart art, const TMotiv& motiv,
                  const QFont& titelschrift, const TAbschluss& abschluss)
{
    // The whole file is made in memory first: the writers of SVG and PDF do not check what
    // their device took.
    QByteArray daten;
    QString fehler;
    switch (art) {
    case TDateiart::Png:
        daten = Png(motiv, fehler);
        break;
    case TDateiart::Svg:
        daten = Svg(motiv);
        break;
    case TDateiart::Pdf:
        daten = Pdf(motiv, titelschrift);
        break;
    case TDateiart::Wendelhag:
        return WendelhagSchreiben(pfad, motiv.Labyrinth, abschluss);
    }
    // Only the PNG writer fills `fehler`; for SVG and PDF the message goes without a reason.
    if (daten.isEmpty())
        return fehler.isEmpty()
                   ? QCoreApplication::translate("Dateien", "Das Bild ließ sich nicht erzeugen.")
                   : QCoreApplication::translate("Dateien",
                                                 "Das Bild ließ sich nicht erzeugen (%1).")
                         .arg(fehler);
    return Sichern(pfad, daten, abschluss);
}

QString ArbeitsblattSchreiben(const QString& pfad, const TArbeitsblatt& blatt, const TMotiv& motiv,
                              const QFont& titelschrift, const TAbschluss& abschluss)
{
    const QByteArray daten = Arbeitsblatt(blatt, motiv, titelschrift);
    if (daten.isEmpty())
        return QCoreApplication::translate("Dateien", "Das Arbeitsblatt ließ sich nicht erzeugen.");
    return Sichern(pfad, daten, abschluss);
}
