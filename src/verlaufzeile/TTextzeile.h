#pragma once

#include <QTextLayout>
#include <QWidget>

/// A line of plain text that is told a new text at every step or frame and brings to the screen
/// only the part that changed: "Schritt 1.234 von 5.678" becoming "Schritt 1.235 von 5.678"
/// repaints the last digit of the step, not the line. The text is laid out once when it is set,
/// not at every paint. It reads and looks like a QLabel with plain text and no frame; a text too
/// wide for one line wraps when word wrap is on, and then is painted whole.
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

    QString FText;
    // Two layouts, the shown text's and the next one's, so that the next is compared with the
    // shown one without laying either out again.
    QTextLayout FA, FB;
    QTextLayout* FLayout = &FA;
    bool FEinzeilig = true; ///< the shown text took one line
    Qt::Alignment FAusrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    bool FUmbrechen = false;
    int FBedarf = 0; ///< the height the shown text needs at the present width
    bool FNameFolgt = true;
};
