#include "TZugang.h"

#include "Ansage.h"
#include "Aufzeichnung.h"
#include "TTempo.h"
#include "Zugangstexte.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>

TZeit TZugang::Uhr()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TZugang::TZugang(TAnschluss anschluss, std::function<TZeit()> uhr)
    : F(anschluss), FGross(
                        F.Gross, QAccessible::Graphic, [this] { return GrossName(); },
                        [this] { return GrossBeschreibung(); }),
      FKlein(F.Klein, QAccessible::Graphic, [this] { return KleinName(); }),
      // The status bar says the last line announced, so that a screen reader that reads it
      // again hears what it heard, not a step that went by unsaid.
      FStand(F.Stand, QAccessible::StatusBar, [this] { return FAnsage.Gesagt(); }),
      FVerlauf(F.Verlauf.TB_Verlauf, QAccessible::Slider, {},
               [this] {
                   const QString hinweis = F.Verlauf.TB_Verlauf.toolTip();
                   return hinweis.isEmpty() ? VerlaufWorte() : VerlaufWorte() + u'\n' + hinweis;
               }),
      FUhr(std::move(uhr)), FAnsage(
                                FUhr, [this](const QString&) { Angesagt(); },
                                [this](TZeit wann) {
                                    const TZeit rest = std::max<TZeit>(0, wann - FUhr());
                                    FWecker.start(int((rest + 999'999) / 1'000'000));
                                })
{
    FWecker.setSingleShot(true);
    QObject::connect(&FWecker, &QTimer::timeout, this, [this] { FAnsage.Wecker(); });
    // Every frame's line would be an event of its own; the announcement sets the name.
    F.Stand.NameFolgen(false);
    QObject::connect(&F.Stand, &TTextzeile::TextGeaendert, &FStand,
                     [this](const QString& text) { StandGeaendert(text); });
    // The words follow the value; Qt tells of the value itself. The pace changes by hand
    // only, the history at every step: its words are made when they are asked for.
    QObject::connect(&F.Tempo, &QSlider::valueChanged, this, [this] { TempoBeschreiben(); });
    F.Tempo.installEventFilter(this);
    TempoBeschreiben();
    QObject::connect(&F.Verlauf.TB_Verlauf, &QSlider::valueChanged, &FVerlauf,
                     [this] { FVerlauf.BeschreibungGeaendert(); });
}

bool TZugang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &F.Tempo && ereignis->type() == QEvent::ToolTipChange) TempoBeschreiben();
    return false;
}

void TZugang::TempoBeschreiben()
{
    const QString hinweis = F.Tempo.toolTip();
    F.Tempo.setAccessibleDescription(hinweis.isEmpty() ? TempoWorte()
                                                       : TempoWorte() + u'\n' + hinweis);
}

void TZugang::StandGeaendert(const QString& text)
{
    if (!QAccessible::isActive()) return;
    const TSuchlauf& s = F.Suchlauf;
    // Lines the user brought about are said at once, an automatic run's and a playing's at
    // their pace; the end of a search is no step of its run.
    const bool vonSelbst = (s.SucheLaeuft() && Dauerlauf) || s.SpieltAb();
    FAnsage.Melden(text, !vonSelbst);
}

void TZugang::Angesagt()
{
    // The status bar's new name is what a screen reader reads when it looks at the line; the
    // announcement is what it speaks wherever the focus is.
    FStand.NameGeaendert();
    Ansagen(F.Stand, FAnsage.Gesagt());
    // The pictures change with the line; their names only now and then: a maze, a way.
    if (QString n = GrossName(); n != FGrossName) {
        FGrossName = std::move(n);
        FGross.NameGeaendert();
    }
    if (QString n = KleinName(); n != FKleinName) {
        FKleinName = std::move(n);
        FKlein.NameGeaendert();
    }
}

QString TZugang::GrossName() const
{
    // The maze itself: a search marks its start as a cell of its way.
    if (!F.Gross.ZeigtLabyrinth()) return LabyrinthName({});
    return LabyrinthName(F.Vorlage());
}

QString TZugang::GrossBeschreibung() const
{
    // What the search did in it, then how to use the picture.
    const TSuchart* art = F.Suchlauf.Art();
    QString zeile = art ? QCoreApplication::translate("Zugang", "%1: %2")
                              .arg(Suchtext(art->Name), F.Suchlauf.StandText())
                        : QCoreApplication::translate("Zugang", "Noch nicht durchsucht");
    if (!F.Gross.ZeigtLabyrinth()) zeile.clear();
    const QString hinweis = F.Gross.toolTip();
    if (zeile.isEmpty()) return hinweis;
    return hinweis.isEmpty() ? zeile : zeile + u'\n' + hinweis;
}

QString TZugang::KleinName() const
{
    const TSuchart* art = F.Suchlauf.Art();
    const bool breitensuche = art && art->Schlange;
    std::int32_t zellen = 0;
    if (const std::optional<TWendelhag> bild = F.Klein.Labyrinth()) {
        const std::int32_t weg = WegZellen(*bild);
        zellen = weg > 0 ? WegLaenge(weg, true, *bild) : 0;
    }
    const bool ohneWeg = art && art->Klein && !F.Suchlauf.SucheLaeuft() && zellen == 0;
    return WegName(zellen, breitensuche, ohneWeg);
}

QString TZugang::TempoWorte() const
{
    const int stelle = F.Tempo.value();
    if (stelle < 0 || stelle >= int(Tempi.size())) return {};
    return ::TempoWorte(Tempi[std::size_t(stelle)]);
}

QString TZugang::VerlaufWorte() const
{
    const QString text = F.Verlauf.LB_Schritt.text();
    return text.isEmpty() ? QCoreApplication::translate("Zugang", "Noch kein Verlauf") : text;
}
