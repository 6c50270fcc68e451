#include "TTempo.h"

#include "Pacing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWheelEvent>

#include <algorithm>

QString TempoText(int n)
{
    if (n == SoSchnellWieMoeglich) return TTempo::tr("so schnell wie möglich");
    if (n == Sofort) return TTempo::tr("sofort");
    const QString zahl =
        QLocale(QCoreApplication::translate("Stand", "de_DE", "die Sprache, deren Zahlen"))
            .toString(n);
    return (n == 1 ? TTempo::tr("%1 Schritt/s", nullptr, n)
                   : TTempo::tr("%1 Schritte/s", nullptr, n))
        .arg(zahl);
}

TTempo::TTempo(QWidget* parent, QPoint lage) : QWidget(parent)
{
    // The text reaches past the maze's right edge, up to the small paint box: the longest
    // one, "so schnell wie möglich", is wider than the maze leaves room for.
    setGeometry(QRect(lage, QSize(420, 25)));
    LB_Tempo.setGeometry(0, 0, 52, 25);
    TB_Tempo.setGeometry(56, 0, 200, 25);
    LB_Wert.setGeometry(264, 0, 156, 25);

    LB_Tempo.setText(tr("&Tempo:"));
    LB_Tempo.setBuddy(&TB_Tempo);
    LB_Wert.setTextFormat(Qt::PlainText);

    TB_Tempo.setRange(0, int(Tempi.size()) - 1);
    TB_Tempo.setSingleStep(1);
    // Page Up and Down go a decade: three positions make ten times the pace.
    TB_Tempo.setPageStep(3);
    TB_Tempo.setTickPosition(QSlider::TicksBelow);
    TB_Tempo.setTickInterval(1);
    TB_Tempo.installEventFilter(this);
    const auto hier = std::find(Tempi.begin(), Tempi.end(), Tempo());
    const auto start =
        hier != Tempi.end() ? hier : std::find(Tempi.begin(), Tempi.end(), StartTempo);
    TB_Tempo.setValue(int(start - Tempi.begin()));
    Gewaehlt(TB_Tempo.value());
    connect(&TB_Tempo, &QSlider::valueChanged, this, &TTempo::Gewaehlt);
}

void TTempo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        LB_Tempo.setText(tr("&Tempo:"));
        LB_Wert.setText(TempoText(Tempi[std::size_t(TB_Tempo.value())]));
    }
    QWidget::changeEvent(event);
}

void TTempo::Gewaehlt(int stelle)
{
    const int tempo = Tempi[std::size_t(stelle)];
    TempoSetzen(tempo);
    LB_Wert.setText(TempoText(tempo));
}

bool TTempo::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A notch of the wheel moves one position, as an arrow key does; the slider's own
    // handling would jump three, ten times the pace.
    if (objekt == &TB_Tempo && ereignis->type() == QEvent::Wheel) {
        const auto* rad = static_cast<QWheelEvent*>(ereignis);
        const QPoint d = rad->angleDelta();
        FRad += d.y() != 0 ? d.y() : -d.x();
        const int stellen = FRad / QWheelEvent::DefaultDeltasPerStep;
        FRad -= stellen * QWheelEvent::DefaultDeltasPerStep;
        if (stellen != 0) TB_Tempo.setValue(TB_Tempo.value() + stellen);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
