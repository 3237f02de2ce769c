/*
 * The pointers setupUi fills for the new-folder window; the controls belong to their Qt parents,
 * the window or framTipo, and these members hold nothing until setupUi runs.
 */
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// New-folder window frmNuevoInterno.
struct NuevoInternoLayout {
    QPushButton* cmdMascara;
    QComboBox* cboClientes;
    QPushButton* cmdCancelar;
    QPushButton* cmdGenerar;
    QGroupBox* framTipo;
    QComboBox* cboClientesID;
    std::array<QLabel*, 2> Label;
    std::array<QFrame*, 1> Shape;

    // Inside framTipo.
    QPushButton* cmdSet;
    QLineEdit* txtMes;
    QLineEdit* txtAnio;
    QComboBox* cboTipo;
    QComboBox* cboTipoID;
    QLabel* lbContador;

    void setupUi(QDialog& window);
};
