#include "TMerker.h"

#include "Einstellungen.h"
#include "Pacing.h"
#include "TTempo.h"
#include "Zoom.h"

#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRect>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const QString ZoomSchluessel = QStringLiteral("Fenster/Zoom");
const QString TempoSchluessel = QStringLiteral("Fenster/Tempo");
const QString LageSchluessel = QStringLiteral("Fenster/Lage");
const QString VollbildSchluessel = QStringLiteral("Fenster/Vollbild");
const QString OrdnerSchluessel = QStringLiteral("Dateien/Ordner");

/// The slider's position of a pace, or of the pace at program start for one it does not offer.
int Stelle(int tempo)
{
    auto hier = std::find(Tempi.begin(), Tempi.end(), tempo);
    if (hier == Tempi.end()) hier = std::find(Tempi.begin(), Tempi.end(), StartTempo);
    return int(hier - Tempi.begin());
}

/// The kept zoom when it is one of the steps, else 100 %.
int GemerkterZoom()
{
    const int prozent = Zahleinstellung(ZoomSchluessel, 100, Zoomstufen.front(), Zoomstufen.back());
    return std::find(Zoomstufen.begin(), Zoomstufen.end(), prozent) != Zoomstufen.end() ? prozent
                                                                                        : 100;
}

/// Whether `lage` is a whole geometry as QWidget::saveGeometry writes it, with a window of some
/// size: restoreGeometry takes one that is cut off for a window at the screen's corner.
bool Ganz(const QByteArray& lage)
{
    QDataStream s(lage);
    s.setVersion(QDataStream::Qt_4_0);
    quint32 magie = 0;
    quint16 haupt = 0, neben = 0;
    QRect rahmen, normal;
    qint32 schirm = 0;
    quint8 maximiert = 0, voll = 0;
    s >> magie >> haupt >> neben >> rahmen >> normal >> schirm >> maximiert >> voll;
    return s.status() == QDataStream::Ok && magie == 0x1D9D0CB && haupt >= 1 && normal.isValid() &&
           rahmen.isValid();
}

} // namespace

TMerker::TMerker(TTeile teile)
    : QObject(&teile.Fenster), F(std::move(teile)), FBeschriftung([this] {
          AktionZuruecksetzen.setText(tr("Einstellungen zurücksetzen"));
          AktionZuruecksetzen.setToolTip(
              tr("Zoom, Tempo, Farben, Ordner und Anzeige wie beim ersten Start; Größe und "
                 "Platz des Fensters ab dem nächsten Start."));
      })
{
    connect(&AktionZuruecksetzen, &QAction::triggered, this, &TMerker::Zuruecksetzen);
}

TMerker::~TMerker()
{
    // A window that is destroyed without being closed, as at the end of main, goes too.
    if (F.Fenster.isVisible()) FensterBehalten();
}

void TMerker::Einlesen(const TVorgaben& vorgaben)
{
    if (FEingelesen) return;
    FEingelesen = true;
    FFensterBehalten = true;
    // The design's size is the one the window has before anything kept changes it.
    if (!F.Anker.Basis().isValid()) F.Anker.BasisSetzen(F.Fenster.size());
    F.Zoom.Setzen(vorgaben.Zoom.value_or(GemerkterZoom()));
    const auto [langsamst, schnellst] = std::minmax_element(Tempi.begin(), Tempi.end());
    F.Tempo.setValue(Stelle(Zahleinstellung(TempoSchluessel, StartTempo, *langsamst, *schnellst)));
    const QString ordner = Texteinstellung(OrdnerSchluessel, {});
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) F.Ausgabe.OrdnerSetzen(ordner);

    // The size and place as they were, on a screen of today: restoreGeometry brings a window
    // that lay off every screen back onto one. Once a window manager has framed the window,
    // the layout gives it its designed size; the kept one then comes back again.
    const QByteArray lage = Dateneinstellung(LageSchluessel);
    if (Ganz(lage) && F.Fenster.restoreGeometry(lage)) {
        // Full screen is the presentation mode's, which lays the window out for it: it is not
        // brought back by the geometry alone.
        F.Fenster.setWindowState(F.Fenster.windowState() & ~Qt::WindowFullScreen);
        FNachDemRahmen = lage;
        // A maximised window is framed once it is made normal again, and then gets the normal
        // geometry it had.
        const std::optional<QRect> normal =
            F.Fenster.isMaximized() ? std::optional(F.Fenster.normalGeometry()) : std::nullopt;
        connect(&F.Anker, &TAnker::BasisGesetzt, this, [this, normal] {
            if (FNachDemRahmen.isEmpty() || F.Fenster.isMaximized() || F.Fenster.isFullScreen())
                return;
            const QByteArray nochmal = std::exchange(FNachDemRahmen, {});
            if (normal) {
                F.Fenster.setGeometry(*normal);
                return;
            }
            F.Fenster.restoreGeometry(nochmal);
            F.Fenster.setWindowState(F.Fenster.windowState() & ~Qt::WindowFullScreen);
        });
    }

    // Full screen once the window is on the screen: a window manager takes a window that
    // asks for it before it is mapped out of full screen again.
    FVollbildNachholen = F.VollbildEin && Einstellung(VollbildSchluessel, false);

    // What the command line set is not kept; what the user changes from here on is.
    // A smaller screen's limit is not kept: the next start on a larger one has the zoom that
    // was chosen.
    connect(&F.Zoom, &TZoom::Gewaehlt, this,
            [](int prozent) { EinstellungSetzen(ZoomSchluessel, prozent); });
    connect(&F.Tempo, &QSlider::valueChanged, this, [](int stelle) {
        if (stelle >= 0 && stelle < int(Tempi.size()))
            EinstellungSetzen(TempoSchluessel, Tempi[std::size_t(stelle)]);
    });
    F.Ausgabe.OrdnerwechselSetzen(
        [](const QString& neu) { EinstellungSetzen(OrdnerSchluessel, QDir(neu).absolutePath()); });
    F.Fenster.installEventFilter(this);
}

void TMerker::Zuruecksetzen()
{
    F.Zoom.Normal();
    F.Tempo.setValue(Stelle(StartTempo));
    F.Ausgabe.OrdnerSetzen({});
    for (QAction* schalter : std::as_const(F.Schalter))
        schalter->setChecked(false);
    emit Zurueckgesetzt();
    // The defaults' own writes go too: an empty file is the defaults.
    EinstellungenZuruecksetzen();
    FFensterBehalten = false;
    emit Hinweis(tr("Einstellungen zurückgesetzt: Zoom 100\u00a0%, Tempo %1; Größe und Platz "
                    "des Fensters ab dem nächsten Start.")
                     .arg(TempoText(StartTempo)));
}

bool TMerker::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Closed, the window is hidden; so it is when minimised, and the geometry then keeps the
    // size and place it had before.
    if (objekt == &F.Fenster && ereignis->type() == QEvent::Hide) FensterBehalten();
    if (objekt == &F.Fenster && ereignis->type() == QEvent::Paint && FVollbildNachholen) {
        FVollbildNachholen = false;
        QTimer::singleShot(0, this, [this] { F.VollbildEin(); });
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TMerker::FensterBehalten()
{
    if (!FEingelesen || !FFensterBehalten) return;
    EinstellungSetzen(LageSchluessel, F.Fenster.saveGeometry());
    if (F.Vollbild) EinstellungSetzen(VollbildSchluessel, F.Vollbild());
}
