#pragma once

#include "forms/DialogoModal.h"
#include "forms/layouts/ConfigAutonumericoLayout.h"

#include <QString>

// The mask dialog: shows the stored number mask and stores the edited one.
class frmConfigAutonumerico : public DialogoModal<ConfigAutonumericoLayout> {
  public:
    void cmdAceptar_Click() override;

  protected:
    void Form_Load() override;
    void cargar() override { cargarMascara(); }
    // Without title bar the desktop draws no border: the dialog draws a thin one of its own.
    void paintEvent(QPaintEvent* event) override;

  private:
    void cargarMascara();
    QString getMascaraNumeroInterno();
    void controladorGuardarMascara();
    void SaveMascaraNumeroInterno(QString& p_Mascara);
};
