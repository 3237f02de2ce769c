#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/Guard.h"

#include <QPushButton>

// What the mask and counter dialogs share: laid out once; loaded at the first activation after
// each opening; "Aceptar" and "Cancelar" enter through the guard; leaving is "Cancelar".
template <typename Layout>
class DialogoModal : public platform::ModalDialog, public Layout {
  public:
    void Form_Activate() override {
        if (cargado) {
            return;
        }
        cargar();
        cargado = true;
    }

    virtual void cmdAceptar_Click() = 0;

    void cmdCancelar_Click() {
        cargado = false;
        closeWindow();
    }

  protected:
    DialogoModal() {
        Layout::setupUi(*this);
        connect(this->cmdAceptar, &QPushButton::clicked, this,
                platform::guarded<DialogoModal>(this, &DialogoModal::cmdAceptar_Click));
        connect(this->cmdCancelar, &QPushButton::clicked, this,
                platform::guarded<DialogoModal>(this, &DialogoModal::cmdCancelar_Click));
    }

    // Shows the stored value.
    virtual void cargar() = 0;

    // The next activation loads the value again.
    void descargar() { cargado = false; }

    void leave() override { cmdCancelar_Click(); }

  private:
    bool cargado = false;
};
