#pragma once

#include "Wendelhag.h"

#include <QCommandLineOption>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The colours the mazes are drawn in. Every scheme keeps the letters of the cells, so that
// nothing a picture says rests on its colours alone.

/// The schemes to choose from.
enum class TFarben { Standard, Farbenblind, Kontrast };
inline constexpr int FarbenAnzahl = 3;

/// Square colours by cell code in "Standard": black, lime, white, lime, red; the
/// breadth-first search's visited cells light blue, its wave's edge yellow; floor a search
/// gave up pale grey.
inline constexpr std::array<QRgb, Zellarten> Farben = {
    0xff000000, 0xff00ff00, 0xffffffff, 0xff00ff00, 0xffff0000, 0xffa8d0ff, 0xffffe040, 0xffe2e6ea};
/// Letter colours by cell code in "Standard": white on the wall, grey on floor given up,
/// black elsewhere.
inline constexpr std::array<QRgb, Zellarten> Buchstabenfarben = {
    0xffffffff, 0xff000000, 0, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff606060};

/// How a scheme draws a maze.
struct TFarbschema
{
    std::array<QRgb, Zellarten> Quadrat = Farben;             ///< the square of each cell code
    std::array<QRgb, Zellarten> Buchstabe = Buchstabenfarben; ///< its letter
    /// Letters in a heavy face, each centred in its square and as large as the square holds,
    /// instead of the window's letters at the square's top left.
    bool Gross = false;
    qreal Strich = 1; ///< how many times as thick the marks over the cells are drawn
    /// The marks' lines over the cells (on a white halo): the frames and the ring, and the
    /// cross of a wrong guess.
    QRgb Marke = 0xff0032c8;
    QRgb Falschmarke = 0xffaa0078;

    bool operator==(const TFarbschema&) const = default;
};

/// The colours and marks of a scheme.
const TFarbschema& Farbschema(TFarben farben);

/// The scheme's word on the command line and in the settings: "standard", "farbenblind",
/// "kontrast".
QString Farbwort(TFarben farben);
/// Every scheme's word, in the order of TFarben.
QStringList Farbwoerter();
/// The scheme a word names; nothing for any other text.
std::optional<TFarben> FarbenAusWort(const QString& wort);
/// The scheme's name in the menu: "Standard", "Für Farbenblinde", "Hoher Kontrast".
QString Farbname(TFarben farben);
/// The message for a word on the command line that names no scheme.
QString Farbfehler(const QString& wort);
/// The command line's "--farben standard|farbenblind|kontrast".
QCommandLineOption Farboption();
