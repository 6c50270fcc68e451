#include "Arbeitsblattfrage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

std::optional<std::pair<QString, QString>>
ArbeitsblattFragen(QWidget* fenster, const QString& titel, const QString& aufgabe)
{
    QDialog dialog(fenster);
    dialog.setObjectName(QStringLiteral("Arbeitsblattfrage"));
    dialog.setWindowTitle(QCoreApplication::translate("Arbeitsblattfrage", "Arbeitsblatt"));
    QLineEdit titelFeld(titel);
    titelFeld.setObjectName(QStringLiteral("titel"));
    QLineEdit aufgabeFeld(aufgabe);
    aufgabeFeld.setObjectName(QStringLiteral("aufgabe"));
    for (QLineEdit* feld : {&titelFeld, &aufgabeFeld}) {
        feld->setMaxLength(200);
        // Wide enough for a sentence, so that the task is seen whole as it is typed.
        feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * 45);
    }
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The texts are the program's own, whether or not Qt's German texts are installed.
    knoepfe.button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Arbeitsblattfrage", "OK"));
    knoepfe.button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Arbeitsblattfrage", "Abbrechen"));
    QObject::connect(&knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QFormLayout form(&dialog);
    form.addRow(QCoreApplication::translate("Arbeitsblattfrage", "Überschrift:"), &titelFeld);
    form.addRow(QCoreApplication::translate("Arbeitsblattfrage", "Aufgabe:"), &aufgabeFeld);
    form.addRow(&knoepfe);
    // Typing replaces the preset at once; Enter takes both as they stand.
    titelFeld.setFocus();
    titelFeld.selectAll();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::pair(titelFeld.text(), aufgabeFeld.text());
}
