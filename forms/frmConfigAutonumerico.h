#pragma once

#include "forms/layouts/ConfigAutonumericoLayout.h"
#include "platform/ui/Forms.h"

#include <QString>

// The mask dialog: shows the stored number mask and stores the edited one.
class frmConfigAutonumerico : public platform::ModalDialog, public ConfigAutonumericoLayout {
  public:
    frmConfigAutonumerico();

    void cargarMascara();
    QString getMascaraNumeroInterno();
    void controladorGuardarMascara();
    void SaveMascaraNumeroInterno(QString& p_Mascara);

    void Form_Activate() override;
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    bool isCargado() const { return cargado; }

  protected:
    void Form_Load() override;
    // Without title bar the desktop draws no border: the dialog draws a thin one of its own.
    void paintEvent(QPaintEvent* event) override;
    void leave() override;

  private:
    bool cargado = false;
};
