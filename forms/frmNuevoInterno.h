#pragma once

#include "forms/layouts/NuevoInternoLayout.h"
#include "platform/ui/Forms.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>

// The new-folder window: the user picks a type, a year, a month and a client, and "Generar"
// creates the folder with its next number.
class frmNuevoInterno : public platform::ActivatingWindow<QDialog>, public NuevoInternoLayout {
  public:
    frmNuevoInterno();

    // The number of the folder created from this window ("" until then, or after "Cancelar").
    QString NumeroInterno() const;
    void setNumeroInterno(const QString& sNumeroInterno);

    // Number composition.
    QString getMascaraNumeroInterno();
    QString GenerarInternoAutonumerico(std::int16_t& p_Anio, std::int16_t& p_Mes, QString& p_Tipo,
                                       QString& p_TipoNro);

    // Events.
    void Form_Activate() override;
    void cboTipo_Change();
    void cboTipo_Click();
    void cboTipo_KeyUp();
    void txtAnioMes_Change();
    void cmdMascara_Click();
    void cmdSet_Click();
    void cmdCancelar_Click();

    // Generate and create.
    void cmdGenerar_Click();
    void controladorGenerarInterno();
    void CrearInternoEnBasedeDatos(const QString& p_Interno, std::int32_t p_clienteId,
                                   const QString& p_clienteCUIT);

  protected:
    // Esc acts as "Cancelar".
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Loading of the lists and the counter, run by the first activation and the type events.
    void CargaDatosFormulario();
    // Empties and reads the type lists, after `antes` has run; a failure is shown.
    void leerTipos(const std::function<void()>& antes);
    // False when the type lists could not be read and reading them again fails too: an empty
    // list that failed to load is no database without types, and no folder or counter may be
    // made from it. A list read again leaves no type chosen.
    bool tiposUtilizables();
    void controladorCargarClientes();
    void CargarContador();

    // The counter year "Generar" would advance for these year and month texts: the one the
    // stored mask derives, or the year as typed while no usable mask is stored.
    std::int32_t anioContadorPara(const QString& anioTexto, const QString& mesTexto);

    // Refreshes the counter label; a failure is shown and the label keeps its text.
    void refrescarContador();

    bool cargado = false;
    // The last reading of the type lists failed.
    bool tiposFallaron = false;
    QString numeroInterno;
    // Keys pressed while the type list had the focus, not yet released.
    QSet<int> teclasEnTipo;
};
