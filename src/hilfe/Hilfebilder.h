#pragma once

#include "Farbschema.h"
#include "Wendelhag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <map>

/// The help text in Markdown, from the program's resources: the same file that the README
/// links, docs/hilfe.md.
QString Hilfetext();

/// The names of the pictures the help text shows, as it names them ("hilfe/wand.png").
QStringList Hilfebildnamen(const QString& text);

/// A maze from rows of text, y = 1.. from the top, x = 1.. from the left: '#' Wand, ' ' Frei,
/// 'O' Weg, 'S' Start, 'Z' Ziel.
TWendelhag LabyrinthAusZeilen(const QStringList& zeilen);

/// The help's pictures by their names: each cell kind on its own and two small mazes during
/// and after a search, drawn as the program draws its pictures (Rasterbild), at cell size s
/// on a screen of `faktor` device pixels a pixel, with the grid lines in `grund`, the cells in
/// the colours of `schema`.
std::map<QString, QImage> Hilfebilder(const QFont& labyrinthschrift, int s, QColor grund,
                                      int faktor = 1, const TFarbschema& schema = {});
