#include "Aussehen.h"

#include <array>
#include <optional>

namespace {

/// The buttons' top-left corners, in the order of TSteuer; the controls without a button
/// have none. Two columns for the generate and start buttons, one between them for the rest.
constexpr std::array<std::optional<QPoint>, SteuerAnzahl> Knopfecken{
    QPoint(456, 8),   // Zufall
    QPoint(600, 8),   // Kreise
    QPoint(456, 40),  // Start
    QPoint(600, 40),  // StartKreise
    QPoint(528, 72),  // Step
    QPoint(528, 104), // Dauerlauf
    QPoint(528, 136), // Reset
    QPoint(528, 168), // Ende
    {},               // Ausgabe
    {},               // Tempo
    {},               // Verlauf
    {},               // Oeffnen
    {},               // Bearbeiten
    // The only room for a third search in the column: the small box gives up its top.
    QPoint(528, 200), // Breitensuche
};

} // namespace

QFont Fensterschrift()
{
    // "System" has no counterpart here; a plain sans at the same height serves.
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    return f;
}

QPalette Fensterpalette()
{
    // Fusion's light palette written out, with clBtnFace as the window's background, so that
    // nothing of a dark desktop palette reaches the window.
    const QColor flaeche(239, 239, 239);
    const QColor dunkel = flaeche.darker(150), mittel = flaeche.darker(130);
    QPalette p(Qt::black, flaeche, flaeche.lighter(150), dunkel, mittel, Qt::black, Qt::white);
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    p.setColor(QPalette::Midlight, mittel.lighter(110));
    p.setColor(QPalette::Shadow, dunkel.darker(135));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor grau(190, 190, 190);
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    p.setColor(QPalette::Disabled, QPalette::Base, flaeche);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, dunkel.darker(135).lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

QFont Labyrinthschrift()
{
    // Liberation Sans has Arial's metrics where Arial itself is not installed.
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QRect Knopfplatz(TSteuer steuer)
{
    const std::optional<QPoint>& ecke = Knopfecken[static_cast<std::size_t>(steuer)];
    return ecke ? QRect(*ecke, Knopfgroesse) : QRect();
}

std::optional<QFont> Knopfschrift(TSteuer steuer)
{
    if (steuer != TSteuer::Zufall) return std::nullopt;
    // Half a pixel less keeps every letter clear of the button's edges.
    QFont enger = Fensterschrift();
    enger.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    return enger;
}
