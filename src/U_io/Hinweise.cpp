#include "Hinweise.h"

#include "Befehle.h"
#include "TF_Wendelhag.h"

#include <QCoreApplication>

void HinweiseSetzen(TF_Wendelhag& w)
{
    for (const TBefehl& b : Befehle()) {
        auto* knopf = qobject_cast<QPushButton*>(w.Steuer(b.Steuer));
        if (!knopf) continue;
        knopf->setText(Beschriftung(b));
        // A caption sets its own Alt key; the keys are the German captions' in every language,
        // and an Alt key of the row's own acts as a caption's would. Enter is the window's.
        if (const QKeySequence taste = Taste(b);
            !taste.isEmpty() && (taste[0].keyboardModifiers() & Qt::AltModifier))
            knopf->setShortcut(taste);
        knopf->setToolTip(Hinweis(b, Taste(b)));
    }
    w.LB_Stand.setToolTip(StandLegende());
    // A slider's row names the Alt key of its caption, which its own room gives it.
    auto setzen = [](TSteuer steuer, std::initializer_list<QWidget*> steuern,
                     const QKeySequence& taste) {
        for (QWidget* s : steuern)
            s->setToolTip(Hinweis(*Befehl(steuer), taste));
    };
    setzen(TSteuer::Tempo, {&w.PN_Tempo.TB_Tempo, &w.PN_Tempo.LB_Tempo, &w.PN_Tempo.LB_Wert},
           QKeySequence::mnemonic(w.PN_Tempo.LB_Tempo.text()));
    setzen(TSteuer::Verlauf,
           {&w.PN_Verlauf.TB_Verlauf, &w.PN_Verlauf.LB_Verlauf, &w.PN_Verlauf.LB_Schritt},
           QKeySequence::mnemonic(w.PN_Verlauf.LB_Verlauf.text()));

    // The pictures name the keys of the actions that act on them.
    auto name = [](const QAction& a) { return Tastenname(a.shortcut()); };
    w.PB_Wendelhag.setToolTip(
        QCoreApplication::translate(
            "Hinweise", "Der Wendelhag und die Suche darin: Wand #, Gang weiß, Weg O grün, Start "
                        "S, Ziel Z rot. Rechtsklick: Bild kopieren (%1), speichern (%2), drucken "
                        "(%3). Größer: %4, kleiner: %5. Hilfe: %6")
            .arg(name(w.Ausgabe.AktionKopieren), name(w.Ausgabe.AktionSpeichern),
                 name(w.Ausgabe.AktionDrucken), name(w.Zoom.AktionGroesser),
                 name(w.Zoom.AktionKleiner), name(w.Hilfe.AktionHilfe)));
    w.PB_Loesung.setToolTip(
        QCoreApplication::translate(
            "Hinweise", "Der beste Weg, den die Suche nach dem kürzesten Weg bisher gefunden hat. "
                        "Rechtsklick: Bild kopieren, speichern, drucken. Hilfe: %1")
            .arg(name(w.Hilfe.AktionHilfe)));
}

void Hinweisen(TF_Wendelhag& w, const QString& hinweis)
{
    if (w.Bearbeitung.An()) return;
    // A line that a search has yet to bring up to date would overwrite the sentence at once.
    w.Suchlauf.StandNeu();
    const QString stand = w.Suchlauf.StandText();
    w.LB_Stand.setText(stand.isEmpty() ? hinweis : hinweis + u'\n' + stand);
}

QString Bearbeitungshinweis()
{
    return QCoreApplication::translate(
        "TF_Wendelhag", "Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen");
}
