/*
 * Declares the start-up window's Crear button, which setupUi creates.
 */
#pragma once

#include <QPushButton>
#include <QWidget>

// Start-up window frmTolvenas.
struct TolvenasLayout {
    QPushButton* cmdCrear;

    void setupUi(QWidget& window);
};
