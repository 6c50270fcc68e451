/*
 * Asks for a maze's width and then its height, and hands on a pair only when both are whole
 * numbers in the buildable range. Each answer goes from the question function through StrToInt to
 * GroesseGueltig, and the first failure ends the command. Question and message are passed in as
 * functions, so these checks do not depend on a real box.
 */
#include "Groessenfrage.h"

#include "Eingabe.h"
#include "Umwandlung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

std::optional<QString> StandardFrage(const QString& titel, const QString& frage,
                                     const QString& vorgabe)
{
    // No parent: the box is centred on the screen.
    QInputDialog box;
    box.setWindowTitle(titel);
    box.setLabelText(frage);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(vorgabe);
    // Looked up after the preset is set, so that selectAll covers it and typing replaces it.
    if (auto* feld = box.findChild<QLineEdit*>()) {
        feld->setMaxLength(255);
        feld->selectAll();
    }
    // Cancel, Escape and the close box all reject the box.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

std::optional<std::int32_t> ZahlErfragen(const TFrage& fragen, const TMeldung& melden,
                                         const QString& titel, const QString& frage,
                                         const QString& seite)
{
    const std::optional<QString> antwort = fragen(titel, frage, QStringLiteral("5"));
    // A cancelled prompt ends the command quietly.
    if (!antwort) return std::nullopt;
    // The temporary string lives until StrToInt has returned a plain number, so no view into it is
    // left behind.
    const std::optional<std::int32_t> zahl = StrToInt(antwort->toStdString());
    if (!zahl) {
        melden(QMessageBox::Critical, Umwandlungsfehler(*antwort));
        return std::nullopt;
    }
    // Both bounds count as valid: 4 and 50 pass, 3 and 51 are refused.
    if (!GroesseGueltig(*zahl)) {
        melden(QMessageBox::Warning,
               QCoreApplication::translate("Groessenfrage",
                                           "Die %1 muss zwischen %2 und %3 Räumen liegen.")
                   .arg(seite)
                   .arg(MinRaeume)
                   .arg(MaxRaeume));
        return std::nullopt;
    }
    return zahl;
}

std::optional<std::pair<std::int32_t, std::int32_t>> GroesseErfragen(const TFrage& fragen,
                                                                     const TMeldung& melden)
{
    // The prompts name the sizes that can be built.
    const QString bereich = QStringLiteral("(%1-%2)?").arg(MinRaeume).arg(MaxRaeume);
    // The side's name is translated separately with "im Satz", so a language can word it
    // differently in the message than in the caption.
    const auto w = ZahlErfragen(
        fragen, melden, QCoreApplication::translate("Groessenfrage", "Breite"),
        QCoreApplication::translate("Groessenfrage", "Wie breit soll der Wendelhag sein %1")
            .arg(bereich),
        QCoreApplication::translate("Groessenfrage", "Breite", "im Satz"));
    if (!w) return std::nullopt;
    const auto h = ZahlErfragen(
        fragen, melden, QCoreApplication::translate("Groessenfrage", "Höhe"),
        QCoreApplication::translate("Groessenfrage", "Wie hoch soll der Wendelhag sein %1")
            .arg(bereich),
        QCoreApplication::translate("Groessenfrage", "Höhe", "im Satz"));
    if (!h) return std::nullopt;
    return std::make_pair(*w, *h);
}

void StandardMeldung(QMessageBox::Icon icon, const QString& text, QWidget* fenster)
{
    QMessageBox box(icon, QStringLiteral("Wendelhag"), text, QMessageBox::Ok, fenster);
    box.exec();
}

TWartecursor::TWartecursor()
{
    // Qt stacks override cursors, so this push needs exactly one restore, which the destructor
    // makes on leaving the scope.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWartecursor::~TWartecursor()
{
    QApplication::restoreOverrideCursor();
}
