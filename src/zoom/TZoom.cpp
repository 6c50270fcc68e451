#include "TZoom.h"

#include <QApplication>
#include <QSlider>
#include <QStyleFactory>
#include <QWheelEvent>

#include <algorithm>

namespace {

QFont Gezoomt(QFont f, int prozent)
{
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, Skaliert(f.pixelSize(), prozent)));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * prozent / 100.0);
    if (f.letterSpacingType() == QFont::AbsoluteSpacing && f.letterSpacing() != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() * prozent / 100.0);
    return f;
}

} // namespace

TZoomstil::TZoomstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int TZoomstil::pixelMetric(PixelMetric metrik, const QStyleOption* option,
                           const QWidget* widget) const
{
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        return Skaliert(wert, Prozent);
    default:
        return wert;
    }
}

TZoom::TZoom(QWidget& fenster, TAnker& anker)
    : QObject(&fenster), FFenster(fenster), FAnker(anker), FBeschriftung([this] {
          AktionGroesser.setText(tr("Größer"));
          AktionKleiner.setText(tr("Kleiner"));
          AktionNormal.setText(tr("Normalgröße"));
      })
{
    struct TEintrag
    {
        QAction& aktion;
        QList<QKeySequence> tasten;
        void (TZoom::*befehl)();
    };
    // The keypad's keys come with a modifier of their own.
    const Qt::KeyboardModifiers Block = Qt::ControlModifier | Qt::KeypadModifier;
    const TEintrag eintraege[] = {
        {AktionGroesser,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(QKeyCombination(Block, Qt::Key_Plus))},
         &TZoom::Groesser},
        {AktionKleiner,
         {QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(QKeyCombination(Block, Qt::Key_Minus))},
         &TZoom::Kleiner},
        {AktionNormal,
         {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeyCombination(Block, Qt::Key_0))},
         &TZoom::Normal},
    };
    for (const TEintrag& e : eintraege) {
        e.aktion.setShortcuts(e.tasten);
        e.aktion.setShortcutContext(Qt::WindowShortcut);
        connect(&e.aktion, &QAction::triggered, this,
                [this, befehl = e.befehl] { (this->*befehl)(); });
        fenster.addAction(&e.aktion);
    }
    // Ctrl with the wheel zooms wherever the pointer is in the window, over the tempo slider
    // too, which would otherwise take the wheel for itself.
    qApp->installEventFilter(this);
    // A zoom set before the window was framed was measured without the frame.
    connect(&anker, &TAnker::BasisGesetzt, this, &TZoom::Nachpruefen);
}

TZoom::~TZoom()
{
    if (FProzent == 100) return;
    // The application's fonts are the program's, not this window's; the sliders outlive the
    // style they were given.
    for (const TKlasse& k : FKlassen)
        QApplication::setFont(k.Schrift, k.Name);
    for (const QPointer<QWidget>& w : FGestylt)
        if (w) w->setStyle(nullptr);
}

void TZoom::Setzen(int prozent)
{
    if (std::find(Zoomstufen.begin(), Zoomstufen.end(), prozent) == Zoomstufen.end()) return;
    const int ziel =
        prozent > FProzent ? std::max(Erreichbar(prozent), FProzent) : Erreichbar(prozent);
    Umstellen(ziel);
    emit Gewaehlt(FProzent);
    if (ziel < prozent) emit Hinweis(Grenze(ziel));
}

void TZoom::Nachpruefen()
{
    const int ziel = Erreichbar(FProzent);
    if (ziel == FProzent) return;
    Umstellen(ziel);
    emit Hinweis(Grenze(ziel));
}

int TZoom::Erreichbar(int prozent) const
{
    // Measured before anything changes: the layout of a step that the screen cannot hold
    // would shrink the pictures and the sliders and push controls over each other.
    while (!FAnker.Passt(prozent))
        prozent = Zoomstufe(prozent, -1);
    return prozent;
}

QString TZoom::Grenze(int prozent)
{
    return tr("Größer geht es auf diesem Bildschirm nicht: %1\u00a0%").arg(prozent);
}

void TZoom::Umstellen(int prozent)
{
    if (prozent == FProzent) return;
    Merken();
    FProzent = prozent;
    Anwenden();
    emit Geaendert(FProzent);
}

void TZoom::Merken()
{
    // What is recorded is taken as built for 100 %: the first time a control is met, and
    // the window is always at 100 % the first time.
    const auto alle = FFenster.findChildren<QWidget*>();
    auto schrift = [&](QWidget* w) {
        if (!w->testAttribute(Qt::WA_SetFont)) return;
        if (std::any_of(FSchriften.begin(), FSchriften.end(),
                        [w](const TSchrift& s) { return s.Steuer == w; }))
            return;
        FSchriften.push_back({w, w->font()});
    };
    schrift(&FFenster);
    for (QWidget* w : alle) {
        schrift(w);
        auto* knopf = qobject_cast<QAbstractButton*>(w);
        if (knopf && std::none_of(FBilder.begin(), FBilder.end(),
                                  [knopf](const TBild& b) { return b.Knopf == knopf; }))
            FBilder.push_back({knopf, knopf->iconSize()});
        if (auto* regler = qobject_cast<QSlider*>(w);
            regler && std::find(FGestylt.begin(), FGestylt.end(), regler) == FGestylt.end())
            FGestylt.push_back(regler);
    }
    if (FKlassen.empty())
        for (const char* name : {"QMenu", "QMessageBox", "QInputDialog", "QTipLabel"})
            FKlassen.push_back({name, QApplication::font(name)});
}

void TZoom::Anwenden()
{
    const bool normal = FProzent == 100;
    for (const TSchrift& s : FSchriften)
        if (s.Steuer) s.Steuer->setFont(normal ? s.Schrift : Gezoomt(s.Schrift, FProzent));
    for (const TKlasse& k : FKlassen)
        QApplication::setFont(normal ? k.Schrift : Gezoomt(k.Schrift, FProzent), k.Name);
    for (const TBild& b : FBilder)
        if (b.Knopf) b.Knopf->setIconSize(Skaliert(b.Groesse, FProzent));
    FStil.Prozent = FProzent;
    for (const QPointer<QWidget>& w : FGestylt)
        if (w) w->setStyle(normal ? nullptr : &FStil);
    FAnker.ZoomSetzen(FProzent);
}

bool TZoom::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::Wheel) return QObject::eventFilter(objekt, ereignis);
    auto* rad = static_cast<QWheelEvent*>(ereignis);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!(rad->modifiers() & Qt::ControlModifier) || !w || w->window() != &FFenster)
        return QObject::eventFilter(objekt, ereignis);
    // A notch of the wheel away from the user is one step larger; a fine wheel's parts of a
    // notch add up.
    const QPoint d = rad->angleDelta();
    FRad += d.y() != 0 ? d.y() : d.x();
    const int stufen = FRad / QWheelEvent::DefaultDeltasPerStep;
    FRad -= stufen * QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(stufen); ++i)
        Setzen(Zoomstufe(FProzent, stufen));
    return true;
}
