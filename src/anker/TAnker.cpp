#include "TAnker.h"

#include <QEvent>

TAnker::TAnker(QWidget& fenster) : QObject(&fenster), FFenster(fenster)
{
    FFenster.installEventFilter(this);
}

void TAnker::Setzen(QWidget& steuer, TRegel regel)
{
    FEintraege.push_back({&steuer, steuer.geometry(), regel});
    Anpassen();
}

void TAnker::BasisSetzen(QSize basis)
{
    FBasis = basis;
    FFenster.setMinimumSize(basis);
    Anpassen();
}

bool TAnker::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &FFenster) {
        if (ereignis->type() == QEvent::Show && !FBasis.isValid())
            BasisSetzen(FFenster.size());
        else if (ereignis->type() == QEvent::Resize)
            Anpassen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TAnker::Anpassen()
{
    if (!FBasis.isValid()) return;
    // Smaller than the base size only for a moment, before the window system has applied the
    // smallest size: the controls then stay as laid out.
    const QSize mehr = (FFenster.size() - FBasis).expandedTo(QSize(0, 0));
    for (const TEintrag& e : FEintraege)
        if (e.Steuer) e.Steuer->setGeometry(Verschoben(e.Lage, e.Regel, mehr));
}

QRect Verschoben(const QRect& lage, TAnker::TRegel regel, QSize mehr)
{
    const int dw = mehr.width(), dh = mehr.height();
    switch (regel) {
    case TAnker::TRegel::Wachsen:
        return lage.adjusted(0, 0, dw, dh);
    case TAnker::TRegel::Rechts:
        return lage.translated(dw, 0);
    case TAnker::TRegel::Unten:
        return lage.translated(0, dh);
    case TAnker::TRegel::RechtsHoeher:
        return lage.translated(dw, 0).adjusted(0, 0, 0, dh);
    }
    return lage;
}
