#pragma once

#include "forms/layouts/SetContadorLayout.h"
#include "platform/ui/Forms.h"

#include <cstdint>

// The counter dialog: shows and overwrites the counter of one type number and year.
class frmSetContador : public platform::ModalDialog, public SetContadorLayout {
  public:
    frmSetContador();

    std::int16_t tipoNro = 0;
    // The counter year, as the composition of the folder number derives it.
    std::int32_t Anio = 0;

    void CargarContador();
    void establecerContador();

    void Form_Activate() override;
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    bool isCargado() const { return cargado; }

  protected:
    void Form_Load() override;
    void leave() override;

  private:
    bool cargado = false;
};
