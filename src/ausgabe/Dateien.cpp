#include "Dateien.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

/// The German reason why the save file failed, with the system's own words.
QString Grund(const QSaveFile& datei)
{
    const QString system = datei.errorString();
    switch (datei.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("Die Datei lässt sich in diesem Ordner nicht anlegen (%1).")
            .arg(system);
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("Beim Schreiben trat ein Fehler auf, etwa weil der Datenträger "
                              "voll ist (%1).")
            .arg(system);
    case QFileDevice::RenameError:
        return QStringLiteral("Die fertige Datei ließ sich nicht unter ihren Namen stellen (%1).")
            .arg(system);
    default:
        return system;
    }
}

/// The PNG file's bytes; nothing, with the writer's reason in `fehler`, when it failed.
QByteArray Png(const TMotiv& motiv, QString& fehler)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    if (!schreiber.write(
            Rasterbild(motiv.Labyrinth, Dateizelle(motiv.s), motiv.Schrift, motiv.Grund))) {
        fehler = schreiber.errorString();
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
    puffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        // At 96 dpi a pixel is what browsers and drawing programs take for one.
        svg.setResolution(96);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(Titel(motiv.Labyrinth));
        svg.setDescription(QStringLiteral("Wendelhag"));
        QPainter p(&svg);
        Malen(p, motiv.Labyrinth, s, motiv.Schrift, motiv.Grund);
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
        SeiteEinrichten(pdf);
        QPainter p(&pdf);
        SeiteMalen(p, pdf, motiv, titelschrift);
    }
    return daten;
}

} // namespace

std::optional<TDateiart> DateiartVon(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    for (TDateiart art : {TDateiart::Png, TDateiart::Svg, TDateiart::Pdf})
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
    case TDateiart::Png:
        break;
    }
    return QStringLiteral("png");
}

QStringList Dateifilter()
{
    return {QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Vektorgrafik (*.svg)"),
            QStringLiteral("PDF-Dokument, A4 (*.pdf)")};
}

std::optional<TDateiart> DateiartVonFilter(const QString& filter)
{
    const QStringList filter3 = Dateifilter();
    const TDateiart arten[] = {TDateiart::Png, TDateiart::Svg, TDateiart::Pdf};
    for (int i = 0; i < 3; ++i)
        if (filter == filter3[i]) return arten[i];
    return std::nullopt;
}

QString Dateivorschlag(const TWendelhag& m)
{
    return QStringLiteral("wendelhag-%1x%2.png").arg((m.Breite - 1) / 2).arg((m.Hoehe - 1) / 2);
}

QString Schreiben(const QString& pfad, TDateiart art, const TMotiv& motiv,
                  const QFont& titelschrift, const TAbschluss& abschluss)
{
    // The whole file is made in memory first: the writers of SVG and PDF do not check what
    // their device took, and a disk that fills up takes only part of a write.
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
    }
    if (daten.isEmpty())
        return fehler.isEmpty()
                   ? QStringLiteral("Das Bild ließ sich nicht erzeugen.")
                   : QStringLiteral("Das Bild ließ sich nicht erzeugen (%1).").arg(fehler);

    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Grund(datei);
    // The part after a short write fails with the reason.
    for (qint64 geschrieben = 0; geschrieben < daten.size();) {
        const qint64 n = datei.write(daten.constData() + geschrieben, daten.size() - geschrieben);
        if (n <= 0) {
            const QString grund = Grund(datei);
            // Nothing of the new file ever stands under the name.
            datei.cancelWriting();
            return grund;
        }
        geschrieben += n;
    }
    // Only here does the new file take the name; until then the old one stands.
    if (!(abschluss ? abschluss(datei) : datei.commit())) return Grund(datei);
    return {};
}
