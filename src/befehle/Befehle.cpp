/*
 * Keeps the commands in one constant table, with caption, picture, key and tooltip for each, and
 * builds from it the texts the window shows. Befehl finds an entry by its TSteuer, Taste works out
 * its key, and Hinweis puts that key's name, spelled by Tastenname, into the tooltip. The table
 * holds source texts that are only marked for translation; they are translated at each call, so
 * after a change of language the callers have to ask again.
 */
#include "Befehle.h"

#include "Knopfbilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// clang-format off
const std::array<TBefehl, 11> Tafel{{
    {TSteuer::Zufall, QT_TRANSLATE_NOOP("Befehle", "&Zufalls-Wendelhag"), Taschenrechner, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Baut einen neuen Wendelhag ohne Kreise: Vom Start S zum Ziel Z führt genau ein Weg. Fragt "
     "nach Breite und Höhe in Räumen. (%1)")},
    {TSteuer::Kreise, QT_TRANSLATE_NOOP("Befehle", "... mit &Kreisen"), Taschenrechner, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Baut einen neuen Wendelhag mit Kreisen: zusätzliche Durchgänge geben mehrere Wege "
     "verschiedener Länge, für die Suche nach dem kürzesten Weg. (%1)")},
    {TSteuer::Start, QT_TRANSLATE_NOOP("Befehle", "&Start"), Ignorieren, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Tiefensuche: geht jeden Gang bis zum Ende, kehrt an Sackgassen um und hält beim ersten "
     "Weg zum Ziel. (%1)")},
    // Both searches are "Start": the right one, the shortest Weg, takes W, which its caption
    // does not hold; the window gives the button the key as its shortcut.
    {TSteuer::StartKreise, QT_TRANSLATE_NOOP("Befehle", "Start"), Ignorieren, Qt::ALT | Qt::Key_W,
     QT_TRANSLATE_NOOP("Befehle",
     "Kürzester Weg: probiert jeden Weg, verwirft jeden, der nicht mehr kürzer werden kann "
     "(Verzweigen und Begrenzen), und zeigt rechts den besten. (%1)")},
    // Enter, where no button holds the focus: the window's key handler presses the button.
    {TSteuer::Step, QT_TRANSLATE_NOOP("Befehle", "Einzelschritt"), Haken, Qt::Key_Return,
     QT_TRANSLATE_NOOP("Befehle",
     "Einzelschritt: gibt der Suche den nächsten Schritt frei; während des automatischen Laufs "
     "hält es sie an. (%1, auch Bild↓ oder →)")},
    {TSteuer::Dauerlauf, QT_TRANSLATE_NOOP("Befehle", "&automatisch"), Doppelhaken, {},
     QT_TRANSLATE_NOOP("Befehle",
     "automatisch: Die Suche läuft von selbst weiter, im Tempo, das der Regler darunter "
     "einstellt. (%1; B oder . startet und hält an)")},
    {TSteuer::Reset, QT_TRANSLATE_NOOP("Befehle", "&Reset"), Rueckpfeil, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Reset: beendet die Suche. Danach lässt sich derselbe Wendelhag noch einmal durchsuchen "
     "oder ein neuer bauen. (%1)")},
    // The desktop's key for closing a window, which asks the window as the button does.
    {TSteuer::Ende, QT_TRANSLATE_NOOP("Befehle", "Ende"), Ausgang, Qt::ALT | Qt::Key_F4,
     QT_TRANSLATE_NOOP("Befehle",
     "Ende: schließt Wendelhag, auch mitten in einer Suche. (%1)")},
    // The sliders' rows carry their captions and Alt keys themselves; the tooltip names the
    // caption's key and the keys the slider takes.
    {TSteuer::Tempo, "", nullptr, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Tempo des automatischen Laufs: von 1 Schritt in der Sekunde bis so schnell wie möglich, "
     "oder sofort: die Suche ist im Nu fertig und lässt sich danach im Verlauf ansehen. (%1, "
     "dann ← →, Bild↑ Bild↓, Pos1 Ende oder das Mausrad)")},
    {TSteuer::Verlauf, "", nullptr, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Verlauf: jedes Bild der Suche noch einmal ansehen. Zurück: Rücktaste, Bild↑ oder ←, vor: "
     "Einzelschritt, Bild↓ oder →, abspielen: automatisch; ein Klick springt an die Stelle. "
     "Striche unter dem Regler: hier fand die Suche einen besseren Weg, Umschalt+Bild↓ und "
     "Umschalt+Bild↑ springen zum nächsten und zum vorigen. (%1, dann Pos1 Ende)")},
    {TSteuer::Breitensuche, QT_TRANSLATE_NOOP("Befehle", "&Breitensuche"), Ignorieren, {},
     QT_TRANSLATE_NOOP("Befehle",
     "Breitensuche: breitet sich wie eine Welle vom Start aus aus und findet den kürzesten Weg, "
     "Zelle für Zelle. (%1)")},
}};
// clang-format on

/// A key's own name on a German keyboard, where it differs from Qt's portable one.
QString Eigenname(Qt::Key taste)
{
    // The key must come without modifiers, as Tastenname passes it, or no case would match. Return
    // and the keypad's Enter share one name; the keypad's is told apart by the prefix Tastenname
    // puts before it, giving "Num+Enter".
    switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QCoreApplication::translate("Befehle", "Enter");
    case Qt::Key_Escape:
        return QCoreApplication::translate("Befehle", "Esc");
    case Qt::Key_Space:
        return QCoreApplication::translate("Befehle", "Leertaste");
    case Qt::Key_Backspace:
        return QCoreApplication::translate("Befehle", "Rücktaste");
    case Qt::Key_Left:
        return QStringLiteral("←");
    case Qt::Key_Right:
        return QStringLiteral("→");
    case Qt::Key_Up:
        return QStringLiteral("↑");
    case Qt::Key_Down:
        return QStringLiteral("↓");
    case Qt::Key_PageUp:
        return QCoreApplication::translate("Befehle", "Bild↑");
    case Qt::Key_PageDown:
        return QCoreApplication::translate("Befehle", "Bild↓");
    case Qt::Key_Home:
        return QCoreApplication::translate("Befehle", "Pos1");
    case Qt::Key_End:
        // The third argument is a disambiguation for translators: the same German word is also the
        // caption of the button that closes the window, and another language may need two
        // different words.
        return QCoreApplication::translate("Befehle", "Ende", "die Taste");
    case Qt::Key_Insert:
        return QCoreApplication::translate("Befehle", "Einfg");
    case Qt::Key_Delete:
        return QCoreApplication::translate("Befehle", "Entf");
    default:
        // Letters, digits, signs and function keys are written as Qt writes them.
        return QKeySequence(taste).toString(QKeySequence::PortableText);
    }
}

} // namespace

// The span points into the table itself, which lives as long as the program, so callers may keep
// it and pointers to its entries. Its order is that of the table.
std::span<const TBefehl> Befehle()
{
    return Tafel;
}

// A linear search, since the table's order is its own and a TSteuer cannot serve as an index into
// it. Controls without an entry give nullptr, so the result has to be checked before use.
const TBefehl* Befehl(TSteuer steuer)
{
    const auto* b = std::find_if(Tafel.begin(), Tafel.end(),
                                 [steuer](const TBefehl& b) { return b.Steuer == steuer; });
    return b != Tafel.end() ? b : nullptr;
}

// An explicit key in the table wins; a default-constructed QKeyCombination holds Key_unknown and
// means that the caption's & letter decides. So "&Reset" gives Alt+R, while StartKreise, whose
// caption has no &, gives its own Alt+W. A caption with neither yields an empty sequence.
QKeySequence Taste(const TBefehl& befehl)
{
    if (befehl.Taste.key() != Qt::Key_unknown) return QKeySequence(befehl.Taste);
    // This reads the German source text, not its translation, so the key found here is the same in
    // every language.
    return QKeySequence::mnemonic(QString::fromUtf8(befehl.Text));
}

// The & stays in the returned text, where a button turns it into the underlined letter. The
// context "Befehle" must match the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
// no translation and returns the source text.
QString Beschriftung(const TBefehl& befehl)
{
    return QCoreApplication::translate("Befehle", befehl.Text);
}

// The key is a parameter and not taken from the entry, because the sliders' keys are not in the
// table but belong to their own captions. With Alt+R, the "(%1)" that ends the tooltip of Reset
// becomes "(Alt+R)".
QString Hinweis(const TBefehl& befehl, const QKeySequence& taste)
{
    const QString text = QCoreApplication::translate("Befehle", befehl.Hinweis);
    // QString::arg warns when there is no place marker to fill, so a translation that leaves out
    // %1 is returned as it is.
    return text.contains(QStringLiteral("%1")) ? text.arg(Tastenname(taste)) : text;
}

// Spells a sequence the way a German keyboard is labelled: Ctrl+Shift+Z becomes "Strg+Umschalt+Z".
// An empty sequence gives an empty string.
QString Tastenname(const QKeySequence& taste)
{
    QStringList namen;
    // A QKeySequence can hold several key presses made one after the other; each gets its own
    // name, and the names are joined with commas.
    for (int i = 0; i < taste.count(); ++i) {
        const QKeyCombination k = taste[i];
        const Qt::KeyboardModifiers m = k.keyboardModifiers();
        QString name;
        // The order of these tests fixes the order of the prefixes, whatever order the sequence
        // was written in.
        if (m & Qt::ControlModifier) name += QCoreApplication::translate("Befehle", "Strg+");
        if (m & Qt::AltModifier) name += QStringLiteral("Alt+");
        if (m & Qt::ShiftModifier) name += QCoreApplication::translate("Befehle", "Umschalt+");
        if (m & Qt::MetaModifier) name += QStringLiteral("Meta+");
        if (m & Qt::KeypadModifier) name += QStringLiteral("Num+");
        namen << name + Eigenname(k.key());
    }
    return namen.join(QStringLiteral(", "));
}
