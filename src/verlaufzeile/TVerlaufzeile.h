#pragma once

#include "TTextzeile.h"
#include "TVerlaufsregler.h"

#include <QLabel>
#include <QLocale>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

/// The row under the pace's row that moves through a search's history: the label
/// "&Verlauf:", a slider whose positions are the frames kept, with marks where a better way
/// was found, and the text "Schritt 1.234 von 5.678". The history lives elsewhere; the row
/// shows where one stands in it and reports where the user moves.
class TVerlaufzeile : public QWidget
{
    Q_OBJECT

  public:
    /// Told the frame the user chose, by slider, keys or mouse.
    using TGewaehlt = std::function<void(std::int64_t bild)>;

    /// The row with its top-left corner at `lage` in the parent.
    TVerlaufzeile(QWidget* parent, QPoint lage);

    /// Where the user's moves go.
    void GewaehltSetzen(TGewaehlt gewaehlt) { FGewaehlt = std::move(gewaehlt); }
    /// Shows frames `ab` .. `bis` (all there are kept), with `gezeigt` among them, and marks
    /// at the frames `marken`; reports nothing back. With `mitEnde` the last frame is the
    /// finished picture, which is no step of its own.
    void Zeigen(std::int64_t ab, std::int64_t bis, std::int64_t gezeigt,
                const std::vector<std::int64_t>& marken, bool mitEnde = false);
    /// Shows no history: the slider at its start, no text, no marks.
    void Leeren();
    /// Moves to the next mark after the frame shown (`vor`), or the last one before it, and
    /// reports it as a move of the user's; whether there was one.
    bool ZurMarke(bool vor);

    /// The text for step `gezeigt` of `bis`: "Schritt 1.234 von 5.678", and from where the
    /// history reaches back when its oldest steps were dropped (`ab` above 0).
    QString Text(std::int64_t ab, std::int64_t bis, std::int64_t gezeigt);

    QLabel LB_Verlauf{this};
    TVerlaufsregler TB_Verlauf{this};
    TTextzeile LB_Schritt{this};

  protected:
    void changeEvent(QEvent* event) override;

  private:
    /// The row's caption in the program's language.
    void Beschriften();
    /// `n` grouped the way of the program's language.
    QString Zahl(qint64 n);
    QString FZahlenVon; ///< the name of the language FZahlen groups for
    QLocale FZahlen;
    std::int64_t FAb = 0; ///< the frame at the slider's first position
    bool FStill = false;  ///< the slider is being set, not moved by the user
    TGewaehlt FGewaehlt;
};
