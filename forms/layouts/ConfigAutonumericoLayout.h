#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

// Help shown beside the mask: the placeholders and an example.
inline const QString kAyudaText = QStringLiteral(
    "Constantes:\r\n"
    "##anio##       (año corto Ej: 14)\r\n"
    "##aniolargo##  (año largo Ej: 2014)\r\n"
    "##mes##\r\n"
    "##numero##\r\n"
    "##tipo##\r\n"
    "Mascara del autonumerico es |0000|\r\n"
    "y el formato es ##numero##|0000|\r\n"
    "\r\n"
    "ejemplo:\r\n"
    "##anio##/##numero##|000000|\r\n");

// Mask dialog frmConfigAutonumerico.
struct ConfigAutonumericoLayout {
    QPushButton* cmdCancelar;
    QPushButton* cmdAceptar;
    QPlainTextEdit* txtAyuda;
    QLineEdit* txtMascara;
    QLabel* Label;

    void setupUi(QDialog& window);

    // Puts back the texts the editable controls had when the dialog was first laid out.
    void restoreDesignTexts();
};
