<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ablauf</name>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Noch keine Suche.</source>
        <translation>No search yet.</translation>
    </message>
    <message>
        <source>Fertig: Weg gefunden.</source>
        <translation>Done: way found.</translation>
    </message>
    <message>
        <source>Fertig: kein Weg zum Ziel.</source>
        <translation>Done: no way to the goal.</translation>
    </message>
    <message>
        <source>Schlange: %1</source>
        <translation>queue: %1</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>die älteste: %1</source>
        <translation>the oldest: %1</translation>
    </message>
    <message>
        <source>Abstand vom Start: %1</source>
        <translation>distance from the start: %1</translation>
    </message>
    <message>
        <source>Ziel heraus: der Weg zurück wird markiert</source>
        <translation>goal taken out: the way back is marked</translation>
    </message>
    <message>
        <source>Stapel (der Weg): %1</source>
        <translation>stack (the way): %1</translation>
    </message>
    <message>
        <source>oben %1: %2</source>
        <translation>top %1: %2</translation>
    </message>
    <message>
        <source>probiert %1</source>
        <translation>tried %1</translation>
    </message>
    <message>
        <source>noch nichts probiert</source>
        <translation>nothing tried yet</translation>
    </message>
    <message>
        <source>Stapel: leer</source>
        <translation>stack: empty</translation>
    </message>
    <message>
        <source>bester Weg: %1</source>
        <translation>best way: %1</translation>
    </message>
    <message>
        <source>bester Weg: noch keiner</source>
        <translation>best way: none yet</translation>
    </message>
    <message>
        <source>Schranke: %1</source>
        <translation>bound: %1</translation>
    </message>
    <message>
        <source>alle Richtungen probiert: zurück</source>
        <translation>all directions tried: back</translation>
    </message>
    <message>
        <source>bester</source>
        <translation>best</translation>
    </message>
    <message>
        <source>Schranke</source>
        <comment>im Vergleich</comment>
        <translation>bound</translation>
    </message>
    <message>
        <source>nächster Vergleich:</source>
        <translation>next comparison:</translation>
    </message>
    <message>
        <source>  Länge %1 &lt; %2 %3: weiter</source>
        <translation>  length %1 &lt; %2 %3: go on</translation>
    </message>
    <message>
        <source>  Länge %1 ≥ %2 %3: abschneiden</source>
        <translation>  length %1 ≥ %2 %3: cut off</translation>
    </message>
</context>
<context>
    <name>Arbeitsblattfrage</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Überschrift:</source>
        <translation>Heading:</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Task:</translation>
    </message>
</context>
<context>
    <name>Befehle</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>&amp;automatisch</source>
        <translation>&amp;automatic</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ende: schließt Wendelhag, auch mitten in einer Suche. (%1)</source>
        <translation>Quit: closes Wendelhag, also in the middle of a search. (%1)</translation>
    </message>
    <message>
        <source>Tempo des automatischen Laufs: von 1 Schritt in der Sekunde bis so schnell wie möglich, oder sofort: die Suche ist im Nu fertig und lässt sich danach im Verlauf ansehen. (%1, dann ← →, Bild↑ Bild↓, Pos1 Ende oder das Mausrad)</source>
        <translation>Pace of the automatic run: from 1 step a second to as fast as possible, or at once: the search is done in no time and can then be looked through in the review. (%1, then ← →, PgUp PgDown, Home End or the mouse wheel)</translation>
    </message>
    <message>
        <source>&amp;Breitensuche</source>
        <translation>&amp;Breadth-first</translation>
    </message>
    <message>
        <source>Breitensuche: breitet sich wie eine Welle vom Start aus aus und findet den kürzesten Weg, Zelle für Zelle. (%1)</source>
        <translation>Breadth-first search: spreads from the start like a wave and finds the shortest way, cell by cell. (%1)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Bild↑</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Bild↓</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ende</source>
        <comment>die Taste</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Einfg</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Strg+</source>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Umschalt+</source>
        <translation>Shift+</translation>
    </message>
    <message>
        <source>&amp;Zufalls-Wendelhag</source>
        <translation>Random ma&amp;ze</translation>
    </message>
    <message>
        <source>Baut einen neuen Wendelhag ohne Kreise: Vom Start S zum Ziel Z führt genau ein Weg. Fragt nach Breite und Höhe in Räumen. (%1)</source>
        <translation>Builds a new maze without loops: exactly one way leads from the start S to the goal Z. Asks for the width and the height in rooms. (%1)</translation>
    </message>
    <message>
        <source>... mit &amp;Kreisen</source>
        <translation>... with loops</translation>
    </message>
    <message>
        <source>Baut einen neuen Wendelhag mit Kreisen: zusätzliche Durchgänge geben mehrere Wege verschiedener Länge, für die Suche nach dem kürzesten Weg. (%1)</source>
        <translation>Builds a new maze with loops: extra openings give several ways of different lengths, for the search for the shortest way. (%1)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Tiefensuche: geht jeden Gang bis zum Ende, kehrt an Sackgassen um und hält beim ersten Weg zum Ziel. (%1)</source>
        <translation>Depth-first search: follows every passage to its end, turns back at dead ends and stops at the first way to the goal. (%1)</translation>
    </message>
    <message>
        <source>Kürzester Weg: probiert jeden Weg, verwirft jeden, der nicht mehr kürzer werden kann (Verzweigen und Begrenzen), und zeigt rechts den besten. (%1)</source>
        <translation>Shortest way: tries every way, drops each one that can no longer become shorter (branch and bound), and shows the best one on the right. (%1)</translation>
    </message>
    <message>
        <source>Einzelschritt: gibt der Suche den nächsten Schritt frei; während des automatischen Laufs hält es sie an. (%1, auch Bild↓ oder →)</source>
        <translation>Single step: lets the search take its next step; during the automatic run it pauses the search. (%1, also PgDown or →)</translation>
    </message>
    <message>
        <source>automatisch: Die Suche läuft von selbst weiter, im Tempo, das der Regler darunter einstellt. (%1; B oder . startet und hält an)</source>
        <translation>automatic: the search runs on by itself, at the pace the slider below sets. (%1; B or . starts and pauses)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Reset: beendet die Suche. Danach lässt sich derselbe Wendelhag noch einmal durchsuchen oder ein neuer bauen. (%1)</source>
        <translation>Reset: ends the search. Then the same maze can be searched again, or a new one built. (%1)</translation>
    </message>
    <message>
        <source>Verlauf: jedes Bild der Suche noch einmal ansehen. Zurück: Rücktaste, Bild↑ oder ←, vor: Einzelschritt, Bild↓ oder →, abspielen: automatisch; ein Klick springt an die Stelle. Striche unter dem Regler: hier fand die Suche einen besseren Weg, Umschalt+Bild↓ und Umschalt+Bild↑ springen zum nächsten und zum vorigen. (%1, dann Pos1 Ende)</source>
        <translation>Review: see every picture of the search again. Back: Backspace, PgUp or ←, forward: Single step, PgDown or →, play: automatic; a click jumps to the place. Marks under the slider: here the search found a better way; Shift+PgDown and Shift+PgUp jump to the next and the previous one. (%1, then Home End)</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Wendelhag baut zufällige Irrgärten und zeigt, wie drei Suchen sie durchlaufen. Im Fenster öffnet F1 die Hilfe.</source>
        <translation>Wendelhag builds random mazes and shows how three searches walk through them. In the window, F1 opens the help.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ein Wendelhag (.wendelhag), der gleich geöffnet wird.</source>
        <translation>A maze (.wendelhag) to open at once.</translation>
    </message>
    <message>
        <source>[DATEI]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Startet in dieser Sprache: de (Deutsch) oder en (English). Ohne die Angabe gilt die im Fenster gewählte, sonst die des Systems.</source>
        <translation>Starts in this language: de (Deutsch) or en (English). Without it, the one chosen in the window holds, else the system&apos;s.</translation>
    </message>
    <message>
        <source>wendelhag: Den Zoom „%1“ gibt es nicht. Möglich sind %2 und %3 (Prozent), zum Beispiel: wendelhag --zoom 175</source>
        <translation>wendelhag: There is no zoom “%1”. Possible are %2 and %3 (percent), for example: wendelhag --zoom 175</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Startet mit diesem Zoom statt des gespeicherten: 100, 125, 150, 175, 200, 250 oder 300 Prozent. Strg++, Strg+- und Strg+0 ändern ihn im Fenster.</source>
        <translation>Starts at this zoom instead of the kept one: 100, 125, 150, 175, 200, 250 or 300 percent. Ctrl++, Ctrl+- and Ctrl+0 change it in the window.</translation>
    </message>
    <message>
        <source>Vergisst die gespeicherten Einstellungen (Zoom, Tempo, Farben, Ordner, „Besuchte Zellen“, Größe und Platz des Fensters) und startet wie beim ersten Mal.</source>
        <translation>Forgets the kept settings (zoom, pace, colours, folder, “Visited cells”, size and place of the window) and starts as the first time.</translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Arbeitsblatt %1</source>
        <translation>Worksheet %1</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Vektorgrafik (*.svg)</source>
        <translation>SVG vector graphics (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument, A4 (*.pdf)</source>
        <translation>PDF document, A4 (*.pdf)</translation>
    </message>
    <message>
        <source>arbeitsblatt-%1x%2.pdf</source>
        <translation>worksheet-%1x%2.pdf</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht erzeugen.</source>
        <translation>The picture could not be made.</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht erzeugen (%1).</source>
        <translation>The picture could not be made (%1).</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt ließ sich nicht erzeugen.</source>
        <translation>The worksheet could not be made.</translation>
    </message>
</context>
<context>
    <name>Erzeugung</name>
    <message>
        <source>Der Wendelhag wird gebaut …</source>
        <translation>Building the maze …</translation>
    </message>
    <message>
        <source>Ein Wendelhag von %1 × %2 Räumen ließ sich nicht bauen: die Form ist zu langgestreckt. Bitte eine weniger langgestreckte Form wählen, mit Breite und Höhe näher beieinander.</source>
        <translation>A maze of %1 × %2 rooms could not be built: the shape is too long and narrow. Please choose a less elongated shape, with width and height closer together.</translation>
    </message>
</context>
<context>
    <name>Farben</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Für Farbenblinde</source>
        <translation>For the colour-blind</translation>
    </message>
    <message>
        <source>Hoher Kontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>wendelhag: Die Farben „%1“ gibt es nicht. Möglich sind standard, farbenblind und kontrast, zum Beispiel: wendelhag --farben farbenblind</source>
        <translation>wendelhag: There are no colours “%1”. Possible are standard, farbenblind and kontrast, for example: wendelhag --farben farbenblind</translation>
    </message>
    <message>
        <source>Startet mit diesen Farben: standard, farbenblind (für Farbenblinde) oder kontrast (hoher Kontrast). Das Kontextmenü „Farben“ ändert sie im Fenster.</source>
        <translation>Starts with these colours: standard, farbenblind (for the colour-blind) or kontrast (high contrast). The context menu “Colours” changes them in the window.</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>colours</translation>
    </message>
</context>
<context>
    <name>Groessenfrage</name>
    <message>
        <source>Die %1 muss zwischen %2 und %3 Räumen liegen.</source>
        <translation>The %1 must be between %2 and %3 rooms.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wie breit soll der Wendelhag sein %1</source>
        <translation>How wide should the maze be %1</translation>
    </message>
    <message>
        <source>Breite</source>
        <comment>im Satz</comment>
        <translation>width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Wie hoch soll der Wendelhag sein %1</source>
        <translation>How high should the maze be %1</translation>
    </message>
    <message>
        <source>Höhe</source>
        <comment>im Satz</comment>
        <translation>height</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>:/hilfe/hilfe.md</source>
        <comment>die Datei der Hilfe</comment>
        <translation>:/hilfe/help.md</translation>
    </message>
</context>
<context>
    <name>Hinweise</name>
    <message>
        <source>Der Wendelhag und die Suche darin: Wand #, Gang weiß, Weg O grün, Start S, Ziel Z rot. Rechtsklick: Bild kopieren (%1), speichern (%2), drucken (%3). Größer: %4, kleiner: %5. Hilfe: %6</source>
        <translation>The maze and the search in it: wall #, passage white, way O green, start S, goal Z red. Right click: copy picture (%1), save (%2), print (%3). Larger: %4, smaller: %5. Help: %6</translation>
    </message>
    <message>
        <source>Der beste Weg, den die Suche nach dem kürzesten Weg bisher gefunden hat. Rechtsklick: Bild kopieren, speichern, drucken. Hilfe: %1</source>
        <translation>The best way the search for the shortest way has found so far. Right click: copy picture, save, print. Help: %1</translation>
    </message>
</context>
<context>
    <name>Malen</name>
    <message>
        <source>Wendelhag %1 × %2</source>
        <translation>Maze %1 × %2</translation>
    </message>
    <message>
        <source>Finde den Weg von S nach Z.</source>
        <translation>Find the way from S to Z.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Lösung – %1</source>
        <translation>Solution – %1</translation>
    </message>
</context>
<context>
    <name>Sichern</name>
    <message>
        <source>Die Datei lässt sich in diesem Ordner nicht anlegen (%1).</source>
        <translation>The file cannot be created in this folder (%1).</translation>
    </message>
    <message>
        <source>Beim Schreiben trat ein Fehler auf, etwa weil der Datenträger voll ist (%1).</source>
        <translation>An error occurred while writing, perhaps because the disk is full (%1).</translation>
    </message>
    <message>
        <source>Die fertige Datei ließ sich nicht unter ihren Namen stellen (%1).</source>
        <translation>The finished file could not be given its name (%1).</translation>
    </message>
</context>
<context>
    <name>Sperrgrund</name>
    <message>
        <source>Zufalls-Wendelhag</source>
        <translation>Random maze</translation>
    </message>
    <message>
        <source>„... mit Kreisen“</source>
        <translation>“... with loops”</translation>
    </message>
    <message>
        <source>Start (Tiefensuche)</source>
        <translation>Start (depth-first search)</translation>
    </message>
    <message>
        <source>Start (kürzester Weg)</source>
        <translation>Start (shortest way)</translation>
    </message>
    <message>
        <source>Breitensuche</source>
        <translation>Breadth-first</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>%1: Der Wendelhag wird gerade gebaut.</source>
        <translation>%1: the maze is being built.</translation>
    </message>
    <message>
        <source>%1: Erst beendet Reset die laufende Suche.</source>
        <translation>%1: first Reset ends the running search.</translation>
    </message>
    <message>
        <source>%1 ist erst nach einem neuen Wendelhag möglich.</source>
        <translation>%1 is possible only after a new maze.</translation>
    </message>
    <message>
        <source>%1: Es läuft schon eine Suche, Reset beendet sie.</source>
        <translation>%1: a search is running already, Reset ends it.</translation>
    </message>
    <message>
        <source>%1: Erst Reset, dann lässt sich derselbe Wendelhag noch einmal durchsuchen.</source>
        <translation>%1: first Reset, then the same maze can be searched again.</translation>
    </message>
    <message>
        <source>%1: Die Suche ist zu Ende, Bild↑ blickt zurück.</source>
        <translation>%1: the search is over, PgUp looks back.</translation>
    </message>
    <message>
        <source>%1: Es läuft keine Suche, Start beginnt eine.</source>
        <translation>%1: no search is running, Start begins one.</translation>
    </message>
    <message>
        <source>Reset: Es läuft keine Suche.</source>
        <translation>Reset: no search is running.</translation>
    </message>
    <message>
        <source>Verlauf: Es gibt noch keine Suche zum Ansehen.</source>
        <translation>Review: there is no search to look at yet.</translation>
    </message>
    <message>
        <source>Wendelhag öffnen</source>
        <translation>Open maze</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>%1: Es läuft eine Suche, Reset beendet sie.</source>
        <translation>%1: a search is running, Reset ends it.</translation>
    </message>
    <message>
        <source>%1: Erst Reset, dann lässt sich der Wendelhag ändern.</source>
        <translation>%1: first Reset, then the maze can be changed.</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rückgängig: Es gibt keine Änderung zum Zurücknehmen.</source>
        <translation>Undo: there is no change to take back.</translation>
    </message>
    <message>
        <source>Wiederholen: Es gibt keine zurückgenommene Änderung.</source>
        <translation>Redo: there is no change taken back to do again.</translation>
    </message>
</context>
<context>
    <name>Stand</name>
    <message>
        <source>, Abstand %1, %2 in der Schlange</source>
        <translation>, distance %1, %2 in the queue</translation>
    </message>
    <message>
        <source>Fertig: kein Weg zum Ziel, %1</source>
        <translation>Done: no way to the goal, %1</translation>
    </message>
    <message>
        <source>Fertig: kürzester Weg %1, %2</source>
        <translation>Done: shortest way %1, %2</translation>
    </message>
    <message>
        <source>bester %1</source>
        <translation>best %1</translation>
    </message>
    <message>
        <source>noch kein bester Weg</source>
        <translation>no best way yet</translation>
    </message>
    <message>
        <source>, Weg %1, %2, %3 abgeschnitten</source>
        <translation>, way %1, %2, %3 cut off</translation>
    </message>
    <message numerus="yes">
        <source>Fertig: kürzester Weg %1, %2-mal verbessert, %3</source>
        <translation>
            <numerusform>Done: shortest way %1, improved %2 time, %3</numerusform>
            <numerusform>Done: shortest way %1, improved %2 times, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>de_DE</source>
        <comment>die Sprache, deren Zahlen</comment>
        <translation>en_GB</translation>
    </message>
    <message numerus="yes">
        <source>%1 Zelle</source>
        <translation>
            <numerusform>%1 cell</numerusform>
            <numerusform>%1 cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Zellen</source>
        <translation>
            <numerusform>%1 cell</numerusform>
            <numerusform>%1 cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Weg</source>
        <translation>
            <numerusform>%1 way</numerusform>
            <numerusform>%1 ways</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Wege</source>
        <translation>
            <numerusform>%1 way</numerusform>
            <numerusform>%1 ways</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritt</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritte</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
    <message>
        <source>vorwärts</source>
        <translation>forward</translation>
    </message>
    <message>
        <source>Sackgasse, zurück</source>
        <translation>dead end, back</translation>
    </message>
    <message>
        <source>Ziel gefunden</source>
        <translation>goal found</translation>
    </message>
    <message>
        <source>zurück am Start</source>
        <translation>back at the start</translation>
    </message>
    <message>
        <source>zurück zum Start: noch %1</source>
        <translation>back to the start: %1 to go</translation>
    </message>
    <message>
        <source>neuer bester Weg: %1</source>
        <translation>new best way: %1</translation>
    </message>
    <message>
        <source>Weg zurück zum Start</source>
        <translation>way back to the start</translation>
    </message>
    <message>
        <source>, abgebrochen</source>
        <translation>, stopped</translation>
    </message>
    <message>
        <source>, angehalten</source>
        <translation>, paused</translation>
    </message>
    <message>
        <source>Schritte: wie oft die Suche angehalten hat, so oft wie Einzelschritt gedrückt wird.
Weg: Zellen des Weges, den die Suche gerade versucht, Start und Ziel mitgezählt.
bester, kürzester Weg: der kürzeste Weg, der bisher gefunden wurde.
abgeschnitten: wie oft die Suche einen Weg nicht weiterging, weil er nicht mehr kürzer als der beste werden konnte.
vorwärts, Sackgasse, zurück, Ziel gefunden, zurück zum Start, neuer bester Weg: was der letzte Schritt getan hat.
verbessert: wie oft die Suche einen kürzeren Weg als den bisher besten gefunden hat.
Abstand: wie viele Schritte die Zelle, die die Breitensuche zuletzt aus der Schlange genommen hat, vom Start entfernt ist.
Schlange: die Zellen, die darauf warten, dass die Breitensuche sie besucht.</source>
        <translation>steps: how often the search has paused, as often as Single step is pressed.
way: the cells of the way the search is trying now, start and goal counted.
best, shortest way: the shortest way found so far.
cut off: how often the search did not go on along a way because it could no longer become shorter than the best.
forward, dead end, back, goal found, back to the start, new best way: what the last step did.
improved: how often the search found a way shorter than the best so far.
distance: how many steps the cell that the breadth-first search took out of the queue last lies from the start.
queue: the cells waiting for the breadth-first search to visit them.</translation>
    </message>
    <message>
        <source>, Weg %1</source>
        <translation>, way %1</translation>
    </message>
    <message>
        <source>Fertig: Weg gefunden, %1, %2</source>
        <translation>Done: way found, %1, %2</translation>
    </message>
</context>
<context>
    <name>Suchart</name>
    <message>
        <source>Start in die Schlange</source>
        <translation>put the start in the queue</translation>
    </message>
    <message>
        <source>solange die Schlange nicht leer ist:</source>
        <translation>while the queue is not empty:</translation>
    </message>
    <message>
        <source>  nimm die älteste Zelle heraus</source>
        <translation>  take the oldest cell out</translation>
    </message>
    <message>
        <source>  Ziel? Weg zurück zum Start markieren</source>
        <translation>  goal? mark the way back to the start</translation>
    </message>
    <message>
        <source>  sonst: besucht; offene Nachbarn</source>
        <translation>  else: visited; open neighbours</translation>
    </message>
    <message>
        <source>    rechts, oben, links, unten hinten an</source>
        <translation>    right, up, left, down to the back</translation>
    </message>
    <message>
        <source>Schlange leer: kein Weg</source>
        <translation>queue empty: no way</translation>
    </message>
    <message>
        <source>Breitensuche</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>kürzester Weg</source>
        <translation>shortest way</translation>
    </message>
    <message>
        <source>die Breitensuche nimmt immer die älteste Zelle der Schlange</source>
        <translation>the breadth-first search always takes the oldest cell of the queue</translation>
    </message>
    <message>
        <source>suche(Zelle, Länge):</source>
        <translation>search(cell, length):</translation>
    </message>
    <message>
        <source>  Weg so lang wie der beste: abschneiden</source>
        <translation>  way as long as the best: cut off</translation>
    </message>
    <message>
        <source>  Ziel? neuer bester Weg, zurück</source>
        <translation>  goal? new best way, back</translation>
    </message>
    <message>
        <source>  nicht frei? zurück</source>
        <translation>  not open? back</translation>
    </message>
    <message>
        <source>  Zelle auf den Weg, auf den Stapel</source>
        <translation>  cell onto the way, onto the stack</translation>
    </message>
    <message>
        <source>  probiere rechts, oben, links, unten:</source>
        <translation>  try right, up, left, down:</translation>
    </message>
    <message>
        <source>    suche(Nachbar, Länge + 1)</source>
        <translation>    search(neighbour, length + 1)</translation>
    </message>
    <message>
        <source>  Zelle frei, vom Stapel, zurück</source>
        <translation>  cell open, off the stack, back</translation>
    </message>
    <message>
        <source>Kürzester Weg</source>
        <translation>Shortest way</translation>
    </message>
    <message>
        <source>die Suche nach dem kürzesten Weg probiert immer zuerst rechts, dann oben, links, unten</source>
        <translation>the search for the shortest way always tries right first, then up, left, down</translation>
    </message>
    <message>
        <source>die Suche nach dem kürzesten Weg geht erst zurück, wenn sie jede Richtung probiert hat</source>
        <translation>the search for the shortest way goes back only when it has tried every direction</translation>
    </message>
    <message>
        <source>suche(Zelle):</source>
        <translation>search(cell):</translation>
    </message>
    <message>
        <source>  Ziel? gefunden, zurück</source>
        <translation>  goal? found, back</translation>
    </message>
    <message>
        <source>    suche(Nachbar), bis gefunden</source>
        <translation>    search(neighbour) until found</translation>
    </message>
    <message>
        <source>  gefunden: zurück zum Start, Weg bleibt</source>
        <translation>  found: back to the start, the way stays</translation>
    </message>
    <message>
        <source>  sonst: Zelle frei, vom Stapel, zurück</source>
        <translation>  else: cell open, off the stack, back</translation>
    </message>
    <message>
        <source>Tiefensuche</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>Weg gefunden</source>
        <translation>way found</translation>
    </message>
    <message>
        <source>die Tiefensuche probiert immer zuerst rechts, dann oben, links, unten</source>
        <translation>the depth-first search always tries right first, then up, left, down</translation>
    </message>
    <message>
        <source>die Tiefensuche geht erst zurück, wenn keine Richtung mehr offen ist</source>
        <translation>the depth-first search goes back only when no direction is left open</translation>
    </message>
    <message>
        <source>dieser Weg wird abgeschnitten: er kann nicht kürzer werden als der beste</source>
        <translation>this way is cut off: it cannot become shorter than the best</translation>
    </message>
</context>
<context>
    <name>TAblaufanzeige</name>
    <message>
        <source>Gedächtnis</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Ablauf: die Regel der Suche Zeile für Zeile, die Zeile des Schritts markiert, und was die Suche im Gedächtnis hat: Stapel oder Schlange (F4)</source>
        <translation>Trace: the search&apos;s rule line by line, the line of the step marked, and what the search holds in memory: stack or queue (F4)</translation>
    </message>
    <message>
        <source>Ablauf: die Regel der Suche, die Zeile des gezeigten Schritts mit ▶ markiert, darunter ihr Gedächtnis bei diesem Schritt; F4 blendet ihn aus.</source>
        <translation>Trace: the search&apos;s rule, the line of the step shown marked with ▶, under it its memory at this step; F4 hides it.</translation>
    </message>
    <message>
        <source>Ablauf: %1</source>
        <translation>Trace: %1</translation>
    </message>
</context>
<context>
    <name>TBesuchtwahl</name>
    <message>
        <source>Besuchte Zellen</source>
        <translation>Visited cells</translation>
    </message>
    <message>
        <source>Besuchte Zellen: Zellen, die die Suche betreten und wieder aufgegeben hat, bleiben blass markiert (&quot;.&quot;).</source>
        <translation>Visited cells: cells that the search entered and gave up again stay marked pale (&quot;.&quot;).</translation>
    </message>
</context>
<context>
    <name>TBildausgabe</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Wendelhag öffnen …</source>
        <translation>Open maze …</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Print worksheet …</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Save worksheet …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Wendelhag speichern</source>
        <translation>Save maze</translation>
    </message>
    <message>
        <source>Der Name hat keine Endung, die den Dateityp nennt.</source>
        <translation>The name has no ending that names the file type.</translation>
    </message>
    <message>
        <source>Der Dateityp „.%1“ wird nicht angeboten.</source>
        <translation>The file type “.%1” is not offered.</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht als „%1“ gespeichert. %2 Möglich sind PNG (.png), SVG (.svg), PDF (.pdf) und Wendelhag (.wendelhag).</source>
        <translation>The picture was not saved as “%1”. %2 Possible are PNG (.png), SVG (.svg), PDF (.pdf) and Wendelhag (.wendelhag).</translation>
    </message>
    <message>
        <source>Es ist kein Wendelhag da.</source>
        <translation>There is no maze.</translation>
    </message>
    <message>
        <source>Der Wendelhag konnte nicht als „%1“ gespeichert werden. %2</source>
        <translation>The maze could not be saved as “%1”. %2</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden. %2</source>
        <translation>The picture could not be saved as “%1”. %2</translation>
    </message>
    <message>
        <source>Das Drucken ließ sich nicht abschließen. Ist der Drucker bereit, und hat der Datenträger der Datei noch Platz?</source>
        <translation>The printing could not be finished. Is the printer ready, and has the file&apos;s disk room left?</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt ist ein PDF-Dokument (.pdf).</source>
        <translation>A worksheet is a PDF document (.pdf).</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden. %2</source>
        <translation>The worksheet could not be saved as “%1”. %2</translation>
    </message>
    <message>
        <source>Das Drucken ließ sich nicht beginnen. Ist der Drucker bereit, oder der Ordner der Datei beschreibbar?</source>
        <translation>The printing could not begin. Is the printer ready, or the file&apos;s folder writable?</translation>
    </message>
    <message>
        <source>Wendelhag öffnen</source>
        <translation>Open maze</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TF_Wendelhag</name>
    <message>
        <source>Bearbeiten: Klicken ändert eine Zelle, S und Z lassen sich ziehen</source>
        <translation>Edit: a click changes a cell, S and Z can be dragged</translation>
    </message>
</context>
<context>
    <name>TFarbwahl</name>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>THilfe</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>THilfefenster</name>
    <message>
        <source>Wendelhag – Hilfe</source>
        <translation>Wendelhag – Help</translation>
    </message>
</context>
<context>
    <name>TLaufwahl</name>
    <message>
        <source>Verlauf von</source>
        <translation>Review of</translation>
    </message>
</context>
<context>
    <name>TMausbearbeitung</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>TMerker</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Einstellungen zurückgesetzt: Zoom 100&#xa0;%, Tempo %1; Größe und Platz des Fensters ab dem nächsten Start.</source>
        <translation>Settings reset: zoom 100&#xa0;%, pace %1; size and place of the window from the next start on.</translation>
    </message>
    <message>
        <source>Zoom, Tempo, Farben, Ordner und Anzeige wie beim ersten Start; Größe und Platz des Fensters ab dem nächsten Start.</source>
        <translation>Zoom, pace, colours, folder and display as at the first start; size and place of the window from the next start on.</translation>
    </message>
</context>
<context>
    <name>TSprachmenue</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TSuchlauf</name>
    <message>
        <source>, Rückblick</source>
        <translation>, looking back</translation>
    </message>
</context>
<context>
    <name>TTempo</name>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>sofort</source>
        <translation>at once</translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritt/s</source>
        <translation>
            <numerusform>%1 step/s</numerusform>
            <numerusform>%1 steps/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritte/s</source>
        <translation>
            <numerusform>%1 step/s</numerusform>
            <numerusform>%1 steps/s</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>&amp;Tempo:</translation>
    </message>
</context>
<context>
    <name>TVergleich</name>
    <message>
        <source>Vergleich …</source>
        <translation>Comparison …</translation>
    </message>
    <message>
        <source>Alle Suchen dieses Wendelhags nebeneinander, Schritt für Schritt (F3)</source>
        <translation>All searches of this maze side by side, step by step (F3)</translation>
    </message>
</context>
<context>
    <name>TVergleichsfenster</name>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Noch kein Wendelhag: erst einen erzeugen oder öffnen.</source>
        <translation>No maze yet: first generate or open one.</translation>
    </message>
    <message>
        <source>Die Suchen werden berechnet: %1 (Esc bricht ab)</source>
        <translation>Computing the searches: %1 (Esc stops)</translation>
    </message>
    <message>
        <source>Wendelhag – Vergleich</source>
        <translation>Wendelhag – Comparison</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>&amp;automatisch</source>
        <translation>&amp;automatic</translation>
    </message>
    <message>
        <source>&amp;Schritt:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>T&amp;empo:</source>
        <translation>T&amp;empo:</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>Schritte als Balken, logarithmisch</source>
        <translation>Steps as bars, logarithmic</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Der Vergleich lässt sich nur als PNG oder PDF speichern.</source>
        <translation>The comparison can only be saved as PNG or PDF.</translation>
    </message>
    <message>
        <source>vergleich-%1x%2.png</source>
        <translation>comparison-%1x%2.png</translation>
    </message>
    <message>
        <source>Vergleich speichern</source>
        <translation>Save comparison</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Vergleich speichern …</source>
        <translation>Save comparison …</translation>
    </message>
</context>
<context>
    <name>TVerlaufzeile</name>
    <message>
        <source>&amp;Verlauf:</source>
        <translation>Re&amp;view:</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>, ab Schritt %1</source>
        <translation>, from step %1</translation>
    </message>
</context>
<context>
    <name>TVollbild</name>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Vollbild verlassen</source>
        <translation>Leave full screen</translation>
    </message>
</context>
<context>
    <name>TVorhersage</name>
    <message>
        <source>Vorhersage</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Vorhersage: vor jedem Schritt, der mehr als einen Weg hat, fragt die Suche, wohin sie als Nächstes geht. Zelle anklicken oder Pfeiltaste; Enter überspringt. (F2)</source>
        <translation>Prediction: before every step with more than one way, the search asks where it goes next. Click a cell or press an arrow key; Enter skips. (F2)</translation>
    </message>
    <message>
        <source>Bitte eine der markierten Zellen anklicken.</source>
        <translation>Please click one of the framed cells.</translation>
    </message>
    <message>
        <source>Wohin geht die Suche als Nächstes? Zelle anklicken oder Pfeiltaste.</source>
        <translation>Where does the search go next? Click a cell or press an arrow key.</translation>
    </message>
    <message>
        <source>, richtig</source>
        <translation>, right</translation>
    </message>
    <message>
        <source>, falsch – %1</source>
        <translation>, wrong – %1</translation>
    </message>
    <message numerus="yes">
        <source>, Vorhersagen: %1 von %2 richtig</source>
        <translation>
            <numerusform>, predictions: %1 of %2 right</numerusform>
            <numerusform>, predictions: %1 of %2 right</numerusform>
        </translation>
    </message>
    <message>
        <source>, Vorhersage aus: bei diesem Tempo zu schnell</source>
        <translation>, prediction off: too fast at this pace</translation>
    </message>
    <message>
        <source>, Vorhersage an</source>
        <translation>, prediction on</translation>
    </message>
</context>
<context>
    <name>TZoom</name>
    <message>
        <source>Größer</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Normalgröße</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Größer geht es auf diesem Bildschirm nicht: %1&#xa0;%</source>
        <translation>No larger on this screen: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Tastatur</name>
    <message>
        <source>Verlauf: Danach fand die Suche keinen besseren Weg.</source>
        <translation>Review: after this the search found no better way.</translation>
    </message>
    <message>
        <source>Verlauf: Davor fand die Suche keinen besseren Weg.</source>
        <translation>Review: before this the search found no better way.</translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source> Mio.</source>
        <translation> M</translation>
    </message>
    <message>
        <source>Schritte, logarithmisch: jeder Teilstrich das Zehnfache</source>
        <translation>steps, logarithmic: each tick ten times the last</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>kein Weg zum Ziel</source>
        <translation>no way to the goal</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Weg in Zellen</source>
        <translation>Way in cells</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>besuchte Zellen</source>
        <translation>Cells visited</translation>
    </message>
    <message>
        <source>bessere Wege</source>
        <translation>Better ways</translation>
    </message>
    <message>
        <source>abgeschnitten</source>
        <translation>Cut off</translation>
    </message>
    <message numerus="yes">
        <source>fertig nach %1 Schritt</source>
        <translation>
            <numerusform>done after %1 step</numerusform>
            <numerusform>done after %1 steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fertig nach %1 Schritten</source>
        <translation>
            <numerusform>done after %1 step</numerusform>
            <numerusform>done after %1 steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Verwerfen</name>
    <message>
        <source>Der geänderte Wendelhag ist nicht gespeichert. Verwerfen?</source>
        <translation>The changed maze is not saved. Discard it?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wendelhagdatei</name>
    <message>
        <source>Die Datei ist größer als 64 KB; so groß ist kein Wendelhag.</source>
        <translation>The file is larger than 64 KB; no maze is that large.</translation>
    </message>
    <message>
        <source>Zeile 1: Die Fassung „%1“ des Formats ist unbekannt; gelesen wird „Wendelhag 1“.</source>
        <translation>Line 1: the version “%1” of the format is unknown; “Wendelhag 1” is read.</translation>
    </message>
    <message>
        <source>Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit einer leeren Zeile.</source>
        <translation>Line 1: a Wendelhag file begins with “Wendelhag 1”, this one with an empty line.</translation>
    </message>
    <message>
        <source>Zeile 1: Eine Wendelhag-Datei beginnt mit „Wendelhag 1“, diese mit „%1“.</source>
        <translation>Line 1: a Wendelhag file begins with “Wendelhag 1”, this one with “%1”.</translation>
    </message>
    <message>
        <source>ein Wendelhag hat 3 bis 101</source>
        <translation>a maze has 3 to 101</translation>
    </message>
    <message>
        <source>Die Datei ist als UTF-16 gespeichert; eine Wendelhag-Datei ist UTF-8.</source>
        <translation>The file is saved as UTF-16; a Wendelhag file is UTF-8.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei: sie enthält Nullbytes.</source>
        <translation>The file is no text file: it holds null bytes.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: kein gültiges UTF-8.</source>
        <translation>Line %1, column %2: no valid UTF-8.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: unbekanntes Zeichen %3.</source>
        <translation>Line %1, column %2: unknown character %3.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als 101 Reihen von Zellen; %2.</source>
        <translation>Line %1: more than 101 rows of cells; %2.</translation>
    </message>
    <message>
        <source>Zeile %1 hat %2 Zeichen; %3 je Reihe.</source>
        <translation>Line %1 has %2 characters; %3 a row.</translation>
    </message>
    <message>
        <source>Zeile %1 hat %2 Zeichen, Zeile %3 hat %4.</source>
        <translation>Line %1 has %2 characters, line %3 has %4.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3; %4 steht in Zeile %5, Spalte %6.</source>
        <translation>Line %1, column %2: %3; %4 stands in line %5, column %6.</translation>
    </message>
    <message>
        <source>ein zweiter Start „S“</source>
        <translation>a second start “S”</translation>
    </message>
    <message>
        <source>ein zweites Ziel „Z“</source>
        <translation>a second goal “Z”</translation>
    </message>
    <message>
        <source>der erste</source>
        <translation>the first</translation>
    </message>
    <message>
        <source>das erste</source>
        <translation>the first</translation>
    </message>
    <message>
        <source>Die Datei hat keine Reihe von Zellen; %1.</source>
        <translation>The file has no row of cells; %1.</translation>
    </message>
    <message numerus="yes">
        <source>Die Datei hat nur %1 Reihe von Zellen; %2.</source>
        <translation>
            <numerusform>The file has only %1 row of cells; %2.</numerusform>
            <numerusform>The file has only %1 rows of cells; %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Datei hat nur %1 Reihen von Zellen; %2.</source>
        <translation>
            <numerusform>The file has only %1 row of cells; %2.</numerusform>
            <numerusform>The file has only %1 rows of cells; %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Wendelhag hat keinen Start „S“.</source>
        <translation>The maze has no start “S”.</translation>
    </message>
    <message>
        <source>Der Wendelhag hat kein Ziel „Z“.</source>
        <translation>The maze has no goal “Z”.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine Verbindung.</source>
        <translation>This is no ordinary file but a device or a connection.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Der Wendelhag hat %1 × %2 Zellen; %3 je Richtung.</source>
        <translation>The maze has %1 × %2 cells; %3 in each direction.</translation>
    </message>
    <message>
        <source>Die Zelle %1, %2 hat den unbekannten Wert %3.</source>
        <translation>The cell %1, %2 has the unknown value %3.</translation>
    </message>
    <message>
        <source>Der Wendelhag hat nicht genau einen Start, oder der Start steht nicht, wo er vermerkt ist.</source>
        <translation>The maze has not exactly one start, or the start is not where it is noted.</translation>
    </message>
    <message>
        <source>Der Wendelhag hat nicht genau ein Ziel, oder das Ziel steht nicht, wo es vermerkt ist.</source>
        <translation>The maze has not exactly one goal, or the goal is not where it is noted.</translation>
    </message>
    <message>
        <source>Der Wendelhag „%1“ ließ sich nicht öffnen. %2</source>
        <translation>The maze “%1” could not be opened. %2</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Noch nicht durchsucht</source>
        <translation>Not searched yet</translation>
    </message>
    <message>
        <source>Noch kein Verlauf</source>
        <translation>No review yet</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>in der Mitte</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>waagrecht, senkrecht</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Noch kein Labyrinth</source>
        <translation>No maze yet</translation>
    </message>
    <message>
        <source>Labyrinth %1 × %2</source>
        <translation>Maze %1 × %2</translation>
    </message>
    <message>
        <source> Zellen</source>
        <translation> cells</translation>
    </message>
    <message>
        <source> mit Kreisen</source>
        <translation> with loops</translation>
    </message>
    <message>
        <source> ohne Kreise</source>
        <translation> without loops</translation>
    </message>
    <message>
        <source>, Start %1</source>
        <translation>, start %1</translation>
    </message>
    <message>
        <source>, Ziel %1</source>
        <translation>, goal %1</translation>
    </message>
    <message>
        <source>Kürzester Weg, %1</source>
        <translation>Shortest way, %1</translation>
    </message>
    <message>
        <source>Bester Weg, %1</source>
        <translation>Best way, %1</translation>
    </message>
    <message>
        <source>Kein Weg zum Ziel</source>
        <translation>No way to the goal</translation>
    </message>
    <message>
        <source>Kürzester Weg: noch keiner</source>
        <translation>Shortest way: none yet</translation>
    </message>
    <message>
        <source>Bester Weg: noch keiner</source>
        <translation>Best way: none yet</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>sofort</source>
        <translation>at once</translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritt in der Sekunde</source>
        <translation>
            <numerusform>%1 step a second</numerusform>
            <numerusform>%1 steps a second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Schritte in der Sekunde</source>
        <translation>
            <numerusform>%1 step a second</numerusform>
            <numerusform>%1 steps a second</numerusform>
        </translation>
    </message>
</context>
</TS>
