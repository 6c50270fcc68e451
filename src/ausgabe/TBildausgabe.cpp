#include "TBildausgabe.h"

#include "Dateien.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QStandardPaths>

std::optional<TMotiv> MotivVon(TPaintBox& pb)
{
    const std::optional<TWendelhag> m = pb.Labyrinth();
    if (!m) return std::nullopt;
    const TLeinwand& l = pb.Leinwand();
    return TMotiv{*m, l.s, l.Schrift, pb.palette().color(QPalette::Window), l.Faktor};
}

QString Bilderordner()
{
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!bilder.isEmpty() && QFileInfo(bilder).isDir()) return bilder;
    return QDir::homePath();
}

TBildausgabe::TBildausgabe(QWidget& fenster, TPaintBox& gross, TPaintBox& klein, TMeldung meldung)
    : QObject(&fenster), FFenster(fenster), FGross(gross), FMeldung(std::move(meldung))
{
    struct TEintrag
    {
        QAction& aktion;
        const char* text;
        QKeySequence::StandardKey taste;
        void (TBildausgabe::*befehl)(TPaintBox&);
    };
    const TEintrag eintraege[] = {
        {AktionKopieren, "Bild kopieren", QKeySequence::Copy, &TBildausgabe::Kopieren},
        {AktionSpeichern, "Bild speichern …", QKeySequence::Save, &TBildausgabe::Speichern},
        {AktionDrucken, "Drucken …", QKeySequence::Print, &TBildausgabe::Drucken},
    };
    for (const TEintrag& e : eintraege) {
        e.aktion.setText(QString::fromUtf8(e.text));
        e.aktion.setShortcut(e.taste);
        e.aktion.setShortcutContext(Qt::WindowShortcut);
        connect(&e.aktion, &QAction::triggered, this,
                [this, befehl = e.befehl] { (this->*befehl)(FGross); });
        fenster.addAction(&e.aktion);
    }
    for (TPaintBox* pb : {&gross, &klein}) {
        pb->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pb, &QWidget::customContextMenuRequested, this,
                [this, pb](QPoint wo) { MenueZeigen(*pb, pb->mapToGlobal(wo)); });
    }
}

void TBildausgabe::DateiwahlSetzen(TDateiwahl wahl)
{
    FDateiwahl = std::move(wahl);
}

void TBildausgabe::VorschauSetzen(TVorschau vorschau)
{
    FVorschau = std::move(vorschau);
}

void TBildausgabe::Freigeben(bool an)
{
    FFrei = an;
    for (QAction* a : {&AktionKopieren, &AktionSpeichern, &AktionDrucken})
        a->setEnabled(an);
}

void TBildausgabe::AbschlussSetzen(TAbschluss abschluss)
{
    FAbschluss = std::move(abschluss);
}

void TBildausgabe::MenueZeigen(TPaintBox& pb, QPoint wo)
{
    if (!FFrei) return;
    QMenu menue(&FFenster);
    QAction* kopieren = menue.addAction(AktionKopieren.text());
    QAction* speichern = menue.addAction(AktionSpeichern.text());
    QAction* drucken = menue.addAction(AktionDrucken.text());
    const bool zeigt = pb.Labyrinth().has_value();
    for (QAction* a : {kopieren, speichern, drucken})
        a->setEnabled(zeigt);
    // The shortcuts act on the large box only, so only its menu names them.
    if (&pb == &FGross) {
        kopieren->setShortcut(AktionKopieren.shortcut());
        speichern->setShortcut(AktionSpeichern.shortcut());
        drucken->setShortcut(AktionDrucken.shortcut());
        for (QAction* a : {kopieren, speichern, drucken})
            a->setShortcutContext(Qt::WidgetShortcut);
    }
    QAction* gewaehlt = menue.exec(wo);
    if (gewaehlt == kopieren)
        Kopieren(pb);
    else if (gewaehlt == speichern)
        Speichern(pb);
    else if (gewaehlt == drucken)
        Drucken(pb);
}

void TBildausgabe::Kopieren(TPaintBox& pb)
{
    const std::optional<TMotiv> motiv = MotivVon(pb);
    if (!motiv) return;
    QGuiApplication::clipboard()->setImage(
        Rasterbild(motiv->Labyrinth, motiv->s, motiv->Schrift, motiv->Grund, motiv->Faktor));
}

void TBildausgabe::Speichern(TPaintBox& pb)
{
    // The picture is taken as the command is chosen: a search beneath waits meanwhile.
    const std::optional<TMotiv> motiv = MotivVon(pb);
    if (!motiv) return;
    const QString ordner = FOrdner.isEmpty() ? Bilderordner() : FOrdner;
    const QString vorschlag = QDir(ordner).filePath(Dateivorschlag(motiv->Labyrinth));
    const QString pfad = FDateiwahl ? FDateiwahl(vorschlag) : Dateiwaehlen(vorschlag);
    if (pfad.isEmpty()) return;

    const QString name = QDir::toNativeSeparators(pfad);
    const std::optional<TDateiart> art = DateiartVon(pfad);
    if (!art) {
        const QString endung = QFileInfo(pfad).suffix();
        const QString grund =
            endung.isEmpty()
                ? QStringLiteral("Der Name hat keine Endung, die den Dateityp nennt.")
                : QStringLiteral("Der Dateityp „.%1“ wird nicht angeboten.").arg(endung);
        FMeldung(QMessageBox::Warning,
                 QStringLiteral("Das Bild wurde nicht als „%1“ gespeichert. %2 Möglich sind PNG "
                                "(.png), SVG (.svg) und PDF (.pdf).")
                     .arg(name, grund));
        return;
    }
    const QString fehler = Schreiben(pfad, *art, *motiv, FFenster.font(), FAbschluss);
    if (!fehler.isEmpty()) {
        FMeldung(QMessageBox::Critical,
                 QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden. %2")
                     .arg(name, fehler));
        return;
    }
    FOrdner = QFileInfo(pfad).absolutePath();
}

void TBildausgabe::Drucken(TPaintBox& pb)
{
    const std::optional<TMotiv> motiv = MotivVon(pb);
    if (!motiv) return;
    QPrinter drucker(QPrinter::HighResolution);
    SeiteEinrichten(drucker);
    // Also the name that printing into a file proposes.
    drucker.setDocName(QFileInfo(Dateivorschlag(motiv->Labyrinth)).completeBaseName());
    const QFont titelschrift = FFenster.font();
    auto malen = [this, &motiv, &titelschrift](QPrinter& d) {
        QPainter p;
        if (!p.begin(&d)) {
            FMeldung(QMessageBox::Critical,
                     QStringLiteral("Das Drucken ließ sich nicht beginnen. Ist der Drucker "
                                    "bereit, oder der Ordner der Datei beschreibbar?"));
            return;
        }
        SeiteMalen(p, d, *motiv, titelschrift);
        // The page leaves for the printer, or the file, only now, and may be refused here.
        if (!p.end())
            FMeldung(QMessageBox::Critical,
                     QStringLiteral("Das Drucken ließ sich nicht abschließen. Ist der Drucker "
                                    "bereit, und hat der Datenträger der Datei noch Platz?"));
    };
    if (FVorschau)
        FVorschau(drucker, malen);
    else
        Vorschauen(drucker, malen);
}

QString TBildausgabe::Dateiwaehlen(const QString& vorschlag)
{
    // Qt's own dialog, with its German texts, looks the same on every desktop and under
    // any platform; it asks before it replaces a file.
    QFileDialog dialog(&FFenster, QStringLiteral("Bild speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(Dateifilter());
    dialog.setDefaultSuffix(Endung(TDateiart::Png));
    const QFileInfo info(vorschlag);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    // Choosing another type gives the name its suffix, so that name and type agree.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const std::optional<TDateiart> art = DateiartVonFilter(filter);
        if (!art) return;
        dialog.setDefaultSuffix(Endung(*art));
        const QStringList gewaehlt = dialog.selectedFiles();
        if (gewaehlt.isEmpty()) return;
        const QFileInfo datei(gewaehlt.first());
        if (datei.fileName().isEmpty() || !DateiartVon(datei.fileName())) return;
        dialog.selectFile(datei.completeBaseName() + '.' + Endung(*art));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void TBildausgabe::Vorschauen(QPrinter& drucker, const std::function<void(QPrinter&)>& malen)
{
    QPrintPreviewDialog vorschau(&drucker, &FFenster);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
            [&malen](QPrinter* d) { malen(*d); });
    vorschau.exec();
}
