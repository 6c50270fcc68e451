#pragma once

#include <QIcon>
#include <QImage>

// The 16 × 16 pictures of the window's buttons, drawn in the 16 colours of the classic
// palette. Each comes with a grey, embossed second picture for the disabled button.

/// A picture from 16 lines of 16 characters: '.' is transparent, 0..9 and a..f the colours.
QImage BildAusText(const char* const zeilen[16]);
/// The grey picture of a disabled button: dark outline, light shadow one pixel down-right.
QImage Grau(const QImage& bild);
/// The sizes in device pixels at which a button icon holds its pictures: every multiple of
/// 4 from 16 to 96, which are 16 pixels at each zoom of 100 to 300 % on a screen of one or
/// two device pixels a pixel.
inline constexpr int KnopfbildMin = 16, KnopfbildMax = 96, KnopfbildSchritt = 4;

/// A button icon with its normal and its disabled picture, each at every size from
/// KnopfbildMin to KnopfbildMax, every pixel repeated as the size needs and none blended.
QIcon Knopfbild(const QImage& bild);

QIcon Taschenrechner(); ///< the two generate buttons
QIcon Rueckpfeil();     ///< "Reset": a red circular arrow round an exclamation mark
QIcon Haken();          ///< "Einzelschritt": a green check mark
QIcon Doppelhaken();    ///< "&automatisch": two green check marks
QIcon Ausgang();        ///< "Ende": an open door
QIcon Ignorieren();     ///< the two "Start" buttons: a green arrow jumping a bar
