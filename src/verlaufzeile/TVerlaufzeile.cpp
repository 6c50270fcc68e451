#include "TVerlaufzeile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <algorithm>
#include <iterator>

TVerlaufzeile::TVerlaufzeile(QWidget* parent, QPoint lage) : QWidget(parent)
{
    // The label and the slider line up with the pace's row above; the text starts where the
    // small paint box above ends, so that long figures have the window's width.
    setGeometry(QRect(lage, QSize(682, 28)));
    LB_Verlauf.setGeometry(0, 0, 52, 25);
    TB_Verlauf.setGeometry(56, 0, 200, 25);
    LB_Schritt.setGeometry(264, 5, 418, 20);

    Beschriften();
    LB_Verlauf.setBuddy(&TB_Verlauf);
    LB_Schritt.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    TB_Verlauf.setSingleStep(1);
    TB_Verlauf.setPageStep(10);
    // The row reports where the user moved once the slider stands there; a drag reports as it
    // goes, so the pictures follow the hand.
    connect(&TB_Verlauf, &QSlider::valueChanged, this, [this](int stelle) {
        if (!FStill && FGewaehlt) FGewaehlt(FAb + stelle);
    });
    Leeren();
}

void TVerlaufzeile::Zeigen(std::int64_t ab, std::int64_t bis, std::int64_t gezeigt,
                           const std::vector<std::int64_t>& marken, bool mitEnde)
{
    FStill = true;
    FAb = ab;
    // Positions count from the oldest frame kept, so that a history of billions of steps
    // whose oldest ones were dropped still fits the slider's range.
    TB_Verlauf.setRange(0, int(bis - ab));
    TB_Verlauf.setValue(int(gezeigt - ab));
    // A tenth of the history a page, at least one frame.
    TB_Verlauf.setPageStep(std::max(1, int((bis - ab) / 10)));
    std::vector<int> stellen;
    for (std::int64_t m : marken)
        if (m >= ab && m <= bis) stellen.push_back(int(m - ab));
    TB_Verlauf.MarkenSetzen(std::move(stellen));
    // The finished picture counts as the last step, as the status line counts it.
    const std::int64_t schritte = mitEnde ? bis - 1 : bis;
    LB_Schritt.setText(Text(ab, schritte, std::min(gezeigt, schritte)));
    FStill = false;
}

void TVerlaufzeile::Leeren()
{
    // Every step of a search without a history comes here; a row that shows none already
    // paints nothing again.
    if (FAb == 0 && TB_Verlauf.maximum() == 0 && TB_Verlauf.Marken().empty() &&
        LB_Schritt.text().isEmpty())
        return;
    FStill = true;
    FAb = 0;
    TB_Verlauf.setRange(0, 0);
    TB_Verlauf.MarkenSetzen({});
    LB_Schritt.clear();
    FStill = false;
}

void TVerlaufzeile::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Beschriften();
    QWidget::changeEvent(event);
}

void TVerlaufzeile::Beschriften()
{
    LB_Verlauf.setText(tr("&Verlauf:"));
}

bool TVerlaufzeile::ZurMarke(bool vor)
{
    const std::vector<int>& marken = TB_Verlauf.Marken();
    const int hier = TB_Verlauf.value();
    if (vor) {
        const auto m = std::upper_bound(marken.begin(), marken.end(), hier);
        if (m == marken.end() || *m > TB_Verlauf.maximum()) return false;
        TB_Verlauf.setValue(*m);
        return true;
    }
    const auto m = std::lower_bound(marken.begin(), marken.end(), hier);
    if (m == marken.begin() || *std::prev(m) < TB_Verlauf.minimum()) return false;
    TB_Verlauf.setValue(*std::prev(m));
    return true;
}

QString TVerlaufzeile::Zahl(qint64 n)
{
    // The language's own grouping, as the status line has it. Its name is asked at every
    // number, so that the row follows a new language whenever the texts are written, before
    // or after the row hears of the change; a locale is made only when the name changes.
    const QString name = QCoreApplication::translate("Stand", "de_DE", "die Sprache, deren Zahlen");
    if (name != FZahlenVon) {
        FZahlen = QLocale(name);
        FZahlenVon = name;
    }
    return FZahlen.toString(n);
}

QString TVerlaufzeile::Text(std::int64_t ab, std::int64_t bis, std::int64_t gezeigt)
{
    QString text = tr("Schritt %1 von %2").arg(Zahl(gezeigt), Zahl(bis));
    if (ab > 0) text += tr(", ab Schritt %1").arg(Zahl(ab));
    return text;
}
