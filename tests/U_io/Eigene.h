#pragma once

#include "Bilder.h"
#include "TF_Wendelhag.h"
#include "Wendelhagdatei.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>
#include <QUrl>
#include <QWindow>

#include <string>
#include <vector>

// Hand-made mazes for the window's tests of files and editing, and what a user does with
// them: drop a file, click and drag on the large picture.

/// A maze without loops of 7 × 5 cells inside its frame; the depth-first search finds the
/// goal along the top row.
inline const std::vector<std::string> Baum{
    "#########", //
    "#S      #", //
    "# ##### #", //
    "# #   # #", //
    "# # # # #", //
    "#   # #Z#", //
    "#########", //
};

/// Baum with one wall less at the bottom: a loop round the middle, and a second way to Z.
inline const std::vector<std::string> Ring{
    "#########", //
    "#S      #", //
    "# ##### #", //
    "# #   # #", //
    "# # # # #", //
    "#   #  Z#", //
    "#########", //
};

/// A maze whose goal is walled in: no way leads there.
inline const std::vector<std::string> Abgeschnitten{
    "#########", //
    "#S      #", //
    "# ##### #", //
    "# #   # #", //
    "# # ### #", //
    "#   #Z# #", //
    "#########", //
};

/// Whether two mazes have the same size, cells, start and goal.
inline bool Gleich(const TWendelhag& a, const TWendelhag& b)
{
    return AlsBild(a) == AlsBild(b) && a.StartX == b.StartX && a.StartY == b.StartY &&
           a.ZielX == b.ZielX && a.ZielY == b.ZielY;
}

/// Writes the maze of a picture as a maze file; the path, empty when it could not be written.
inline QString Datei(const QString& pfad, const std::vector<std::string>& bild)
{
    return WendelhagSchreiben(pfad, AusBild(bild)).isEmpty() ? pfad : QString();
}

/// Writes bytes into a file; the path.
inline QString Roh(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) return {};
    return pfad;
}

/// Drags a file over the window, as a file manager does; whether the window takes the drag.
/// Taken, the file is dropped and the messages run until the window has opened it.
inline bool Ablegen(QWidget& fenster, const QString& pfad, bool loslassen = true)
{
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad)});
    QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton,
                             {});
    QApplication::sendEvent(&fenster, &betreten);
    if (!betreten.isAccepted() || !loslassen) return betreten.isAccepted();
    QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(&fenster, &ablegen);
    QCoreApplication::processEvents();
    return ablegen.isAccepted();
}

/// The middle of cell (x, y) of the maze the large box shows, in the box's pixels, wherever
/// in the box the picture sits.
inline QPoint Zellmitte(TF_Wendelhag& w, int x, int y)
{
    return Zellquadrat(w.PB_Wendelhag.Leinwand(), QPoint(x, y)).center();
}

/// A mouse event on the large box at cell (x, y), as the platform delivers it.
inline void Maus(TF_Wendelhag& w, QEvent::Type art, int x, int y, Qt::MouseButton knopf,
                 Qt::MouseButtons knoepfe)
{
    QWidget& pb = w.PB_Wendelhag;
    const QPoint wo = Zellmitte(w, x, y);
    QMouseEvent e(art, wo, pb.mapToGlobal(wo), knopf, knoepfe, {});
    QApplication::sendEvent(&pb, &e);
}

/// A press on cell (x, y), moves through the cells given, and the release on the last.
inline void Ziehen(TF_Wendelhag& w, const std::vector<QPoint>& zellen)
{
    Maus(w, QEvent::MouseButtonPress, zellen.front().x(), zellen.front().y(), Qt::LeftButton,
         Qt::LeftButton);
    for (std::size_t i = 1; i < zellen.size(); ++i)
        Maus(w, QEvent::MouseMove, zellen[i].x(), zellen[i].y(), Qt::NoButton, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, zellen.back().x(), zellen.back().y(), Qt::LeftButton,
         Qt::NoButton);
}

/// A click on cell (x, y).
inline void Klicken(TF_Wendelhag& w, int x, int y)
{
    Ziehen(w, {QPoint(x, y)});
}

/// The window's title as its title bar shows it: Qt's "[*]" turned into the unsaved mark "*"
/// or left out.
inline QString Titelzeile(const QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->title() : QStringLiteral("(kein Fenster)");
}

/// Everything of the window that a refused file must leave as it was.
struct TAnblick
{
    std::vector<std::string> aktuell, vorlage;
    QImage gross, klein;
    bool verlauf = false;
    std::int64_t letztes = 0, gezeigt = 0;
    QString stand, titel;
    TZustand zustand{};
    TFreigabe freigaben{};
};

inline TAnblick Anblick(TF_Wendelhag& w)
{
    return {AlsBild(Aktuell),
            AlsBild(w.Vorlage()),
            w.PB_Wendelhag.Bild().copy(),
            w.PB_Loesung.Bild().copy(),
            w.Suchlauf.Verlauf().Da(),
            w.Suchlauf.Verlauf().Da() ? w.Suchlauf.Verlauf().Letztes() : 0,
            w.Suchlauf.GezeigtesBild(),
            w.LB_Stand.text(),
            Titelzeile(w),
            w.Zustand(),
            w.Freigaben()};
}

/// What differs between two looks at the window, by name; empty when nothing does.
inline QStringList Unterschiede(const TAnblick& a, const TAnblick& b)
{
    QStringList u;
    if (a.aktuell != b.aktuell) u << "Labyrinth";
    if (a.vorlage != b.vorlage) u << "Vorlage";
    if (a.gross != b.gross) u << "großes Bild";
    if (a.klein != b.klein) u << "kleines Bild";
    if (a.verlauf != b.verlauf || a.letztes != b.letztes || a.gezeigt != b.gezeigt) u << "Verlauf";
    if (a.stand != b.stand) u << "Statuszeile: " + a.stand + " / " + b.stand;
    if (a.titel != b.titel) u << "Titel: " + a.titel + " / " + b.titel;
    if (a.zustand != b.zustand || a.freigaben != b.freigaben) u << "Zustand";
    return u;
}
