#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

// Counter dialog frmSetContador.
struct SetContadorLayout {
    QPushButton* cmdCancelar;
    QPushButton* cmdAceptar;
    QLineEdit* txtContador;

    void setupUi(QDialog& window);

    // Puts back the text the counter box had when the dialog was first laid out.
    void restoreDesignTexts();
};
