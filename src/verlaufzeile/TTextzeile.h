#pragma once

#include <QTextLayout>
#include <QWidget>

#include <array>
#include <cstdint>

/// A line of plain text that is told a new text at every step or frame and brings to the screen
/// only the part that changed: "Schritt 1.234 von 5.678" becoming "Schritt 1.235 von 5.678"
/// repaints the last digit of the step, not the line. The text is laid out once when it is set,
/// not at every paint, and not again when it returns soon after. It reads and looks like a QLabel
/// with plain text and no frame; a text too wide for one line wraps when word wrap is on, and then
/// is painted whole.
class TTextzeile : public QWidget
{
    Q_OBJECT

  public:
    explicit TTextzeile(QWidget* parent);

    QString text() const { return FText; }
    /// Shows `text`, repainting only where it differs from the one before.
    void setText(const QString& text);
    void clear() { setText({}); }
    /// Horizontally left, right or centred, vertically top, centre or bottom.
    void setAlignment(Qt::Alignment ausrichtung);
    Qt::Alignment alignment() const { return FAusrichtung; }
    void setWordWrap(bool umbrechen);
    bool wordWrap() const { return FUmbrechen; }
    /// With word wrap, the height the text needs at a width; a text that comes to need
    /// another height at the present width asks its parent for a layout.
    bool hasHeightForWidth() const override { return FUmbrechen; }
    int heightForWidth(int breite) const override;
    /// Whether the accessible name follows every text (the default); off, whoever tells
    /// assistive technology of the line names it.
    void NameFolgen(bool an) { FNameFolgt = an; }

  signals:
    /// The line shows another text.
    void TextGeaendert(const QString& text);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    /// Lays `text` out in `layout` at `breite` (the line's width unless given) and its
    /// alignment; whether it took one line. `hoehe` gets the height of its lines.
    bool Setzen(QTextLayout& layout, const QString& text, int breite = -1,
                int* hoehe = nullptr) const;
    /// Lays the text out anew and repaints it all, after a change of font, size or alignment.
    void Neu();
    /// Where the pixels differ between the text laid out in `alt` and the one in `neu`.
    QRect Unterschied(const QTextLayout& alt, const QTextLayout& neu) const;

    /// A text laid out at the line's present width, font and alignment.
    struct TSatz
    {
        QTextLayout Layout;
        QString Text;
        bool Gueltig = false;      ///< laid out as the line now stands
        bool Einzeilig = true;     ///< it took one line
        int Bedarf = 0;            ///< the height it needs
        std::uint64_t Zuletzt = 0; ///< when it was last shown
    };
    /// The kept layout of `text`, or the one longest not shown laid out anew with it.
    TSatz& Satz(const QString& text);

    QString FText;
    // The shown text's layout and those of the last few texts before it: the next text is
    // compared with the shown one without laying either out again, and a text that returns,
    // as a search's first and last lines do at every search, is not laid out again.
    std::array<TSatz, 4> FSaetze;
    TSatz* FSatz = &FSaetze[0]; ///< the shown text's
    std::uint64_t FUhr = 0;
    Qt::Alignment FAusrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    bool FUmbrechen = false;
    bool FNameFolgt = true;
};
