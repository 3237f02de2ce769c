#pragma once

#include "forms/DialogoModal.h"
#include "forms/layouts/SetContadorLayout.h"

#include <cstdint>

// The counter dialog: shows and overwrites the counter of one type number and year.
class frmSetContador : public DialogoModal<SetContadorLayout> {
  public:
    std::int16_t tipoNro = 0;
    // The counter year, as the composition of the folder number derives it.
    std::int32_t Anio = 0;

    void cmdAceptar_Click() override;

  protected:
    void Form_Load() override;
    void cargar() override { CargarContador(); }

  private:
    void CargarContador();
    void establecerContador();
};
