/*
 * Writes fixed German help texts onto the window's buttons, slider rows and pictures. It reads no
 * state of the window and needs one call once the widgets exist. The keys and button names in the
 * texts are plain words, so a shortcut or caption changed elsewhere has to be changed here as
 * well.
 */
#include "Hinweise.h"

#include "TF_Wendelhag.h"

void HinweiseSetzen(TF_Wendelhag& w)
{
    // Umlauts and arrows in the literals are decoded as UTF-8. setToolTip overwrites, so a widget
    // that was given a tip earlier shows the one set here.
    auto setzen = [](QWidget& steuer, const char* text) {
        steuer.setToolTip(QString::fromUtf8(text));
    };
    // Adjacent literals are joined without a gap, so every piece but the last ends with its own
    // space.
    setzen(w.BB_Zufall, "Baut einen neuen Wendelhag ohne Kreise: Vom Start S zum Ziel Z führt "
                        "genau ein Weg. Fragt nach Breite und Höhe in Räumen. (Tab bis hierher, "
                        "dann Leertaste)");
    setzen(w.BB_Kreise, "Baut einen neuen Wendelhag mit Kreisen: zusätzliche Durchgänge geben "
                        "mehrere Wege verschiedener Länge, für die Suche nach dem kürzesten "
                        "Weg. (Tab bis hierher, dann Leertaste)");
    setzen(w.BB_start, "Tiefensuche: geht jeden Gang bis zum Ende, kehrt an Sackgassen um und "
                       "hält beim ersten Weg zum Ziel.");
    setzen(w.BB_StartKreise,
           "Kürzester Weg: probiert jeden Weg, verwirft jeden, der nicht mehr kürzer werden "
           "kann (Verzweigen und Begrenzen), und zeigt rechts den besten.");
    // This text is kept with the description of the search and not here, so that is the place to
    // change it.
    setzen(w.BB_Breitensuche, Breitensuche.Hinweis);
    setzen(w.BB_Step, "Einzelschritt: gibt der Suche den nächsten Schritt frei; während des "
                      "automatischen Laufs hält es sie an. (Enter)");
    setzen(w.BB_Dauerlauf, "automatisch: Die Suche läuft von selbst weiter, im Tempo, das der "
                           "Regler darunter einstellt. (Alt+A)");
    setzen(w.BB_Reset, "Reset: beendet die Suche. Danach lässt sich derselbe Wendelhag noch "
                       "einmal durchsuchen oder ein neuer bauen. (Tab bis hierher, dann "
                       "Leertaste)");
    setzen(w.BB_Ende, "Ende: schließt Wendelhag, auch mitten in einer Suche. (Alt+F4)");
    // One text serves the slider, its caption and its value, so the help is the same wherever the
    // mouse rests in the row.
    const char* tempo = "Tempo des automatischen Laufs: von 1 Schritt in der Sekunde bis so "
                        "schnell wie möglich, oder sofort: die Suche ist im Nu fertig und lässt "
                        "sich danach im Verlauf ansehen. (Alt+T, dann ← →, Bild↑ Bild↓, Pos1 "
                        "Ende oder das Mausrad)";
    setzen(w.PN_Tempo.TB_Tempo, tempo);
    setzen(w.PN_Tempo.LB_Tempo, tempo);
    setzen(w.PN_Tempo.LB_Wert, tempo);
    // Shared by the whole row again; it also explains the marks under the slider, which nothing
    // else in the row puts into words.
    const char* verlauf = "Verlauf: jedes Bild der Suche noch einmal ansehen. Zurück: Rücktaste "
                          "oder Bild↑, vor: Einzelschritt oder Bild↓, abspielen: automatisch. "
                          "Striche unter dem Regler: hier fand die Suche einen besseren Weg. "
                          "(Alt+V, dann ← →, Bild↑ Bild↓, Pos1 Ende)";
    setzen(w.PN_Verlauf.TB_Verlauf, verlauf);
    setzen(w.PN_Verlauf.LB_Verlauf, verlauf);
    setzen(w.PN_Verlauf.LB_Schritt, verlauf);
    setzen(w.PB_Wendelhag, "Der Wendelhag und die Suche darin: Wand #, Gang weiß, Weg O grün, "
                           "Start S, Ziel Z rot. Rechtsklick: Bild kopieren (Strg+C), speichern "
                           "(Strg+S), drucken (Strg+P). Größer: Strg++, kleiner: Strg+-. "
                           "Hilfe: F1");
    setzen(w.PB_Loesung, "Der beste Weg, den die Suche nach dem kürzesten Weg bisher gefunden "
                         "hat. Rechtsklick: Bild kopieren, speichern, drucken. Hilfe: F1");
}
