#pragma once

#include "TPaintBox.h"
#include "TSuchlauf.h"
#include "TTextzeile.h"
#include "TVerlaufzeile.h"

#include <QWidget>

/// What the search conductor works on, as the window gives it, without the window: two
/// pictures, a line and a history row, the maze to search, and the state it reports.
struct TLaufbuehne
{
    QWidget flaeche;
    TPaintBox gross{&flaeche, QRect(56, 16, 377, 337), QFont()};
    TPaintBox klein{&flaeche, QRect(480, 208, 241, 249), QFont()};
    TTextzeile stand{&flaeche};
    TVerlaufzeile verlauf{&flaeche, QPoint(56, 453)};
    TWendelhag vorlage;
    TZustand zustand = TZustand::OhneKreise;
    bool geschlossen = false;
    TSuchlauf lauf{{gross, klein, stand, verlauf, [this]() -> const TWendelhag& { return vorlage; },
                    [this] { return zustand; }, [this](TZustand z) { zustand = z; },
                    [this] { geschlossen = true; }}};

    explicit TLaufbuehne(const TWendelhag& m) : vorlage(m) { lauf.Auslegen(true); }
};
