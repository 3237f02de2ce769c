#include "forms/frmConfigAutonumerico.h"

#include "app/basTolvenas.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Seams.h"

#include <memory>

using platform::Error;
using platform::linea;

namespace {

const QString kMascaraQuery =
    QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'");
const QString kMascaraPorDefecto = QStringLiteral("##anio##/##numero##|00000|");
const QString kCrLf = QStringLiteral("\r\n");

Error mascaraNoEncontrada() {
    return Error(54330, QStringLiteral("Obtener Mascara"),
                 QStringLiteral("No se encuentra la configuración de mascara para autonumerico.") +
                     kCrLf + kCrLf +
                     QStringLiteral("En [Menu Principial] -> [Configuración] -> [Configurar "
                                    "Mascara para autonumerico] puede carga las mascara") +
                     kCrLf + kCrLf + kCrLf);
}

// The text without leading and trailing space characters (other white space stays).
QString sinBlancos(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.sliced(first, last - first);
}

}  // namespace

frmConfigAutonumerico::frmConfigAutonumerico() {
    setupUi(*this);
    connect(cmdAceptar, &QPushButton::clicked, this,
            platform::guarded(this, &frmConfigAutonumerico::cmdAceptar_Click));
    connect(cmdCancelar, &QPushButton::clicked, this,
            platform::guarded(this, &frmConfigAutonumerico::cmdCancelar_Click));
}

// Every opening starts from fresh controls, as laid out.
void frmConfigAutonumerico::Form_Load() {
    restoreDesignTexts();
    txtMascara->setFocus();
}

void frmConfigAutonumerico::Form_Activate() {
    if (cargado) {
        return;
    }
    cargarMascara();
    cargado = true;
}

void frmConfigAutonumerico::cargarMascara() {
    try {
        txtMascara->setText(getMascaraNumeroInterno());
    } catch (...) {
        const Error error = Error::current();
        platform::MsgBox(
            error.description() + kCrLf + kCrLf +
                QStringLiteral("MIRTAX.frmConfigurarInternoAutonumerico.cargarMascara.::") +
                error.source() + linea(0),
            platform::MsgIcon::Exclamation);
    }
}

QString frmConfigAutonumerico::getMascaraNumeroInterno() {
    return platform::withSteps(
        [](int& step) {
            step = 20;
            const QString query = kMascaraQuery;
            step = 30;
            basTolvenas::manejo().SQL(query);
            step = 40;
            auto recordset = std::make_shared<platform::ado::Recordset>();
            QString mascara;
            if (basTolvenas::manejo().CrearRs(recordset)) {
                step = 50;
                mascara = sinBlancos(platform::concatText(recordset->Fields("Valor").Value()));
            }
            step = 70;
            if (mascara.isEmpty()) {
                step = 80;
                throw mascaraNoEncontrada();
            }
            return mascara;
        },
        [](const Error& error, int step) {
            return Error(platform::kPassOnMask,
                         QStringLiteral("mirtax.getMascaraNumeroInterno.global [") +
                             error.source() + QStringLiteral("]"),
                         error.description() + linea(step));
        });
}

void frmConfigAutonumerico::controladorGuardarMascara() {
    int step = 0;
    try {
        step = 20;
        if (sinBlancos(txtMascara->text()).isEmpty()) {
            step = 30;
            txtMascara->setText(kMascaraPorDefecto);
        }
        step = 50;
        QString mascara = txtMascara->text();
        SaveMascaraNumeroInterno(mascara);
        step = 60;
        cargado = false;
        step = 70;
        closeWindow();
    } catch (...) {
        const Error error = Error::current();
        platform::MsgBox(
            error.description() + kCrLf + kCrLf +
                QStringLiteral(
                    "MIRTAX.frmConfigurarInternoAutonumerico.controladorGuardarMascara.::") +
                error.source() + linea(step),
            platform::MsgIcon::Exclamation);
    }
}

void frmConfigAutonumerico::SaveMascaraNumeroInterno(QString& p_Mascara) {
    platform::withSteps(
        [&p_Mascara](int&) {
            p_Mascara.replace(u'\'', u' ');
            basTolvenas::manejo().SQL(kMascaraQuery);
            std::shared_ptr<platform::ado::Recordset> recordset;
            const QString statement =
                basTolvenas::manejo().CrearRs(recordset)
                    ? QStringLiteral("update tablasistema set valor = '") + p_Mascara +
                          QStringLiteral("' where propiedad = 'mascara_interno'")
                    : QStringLiteral("insert into tablasistema (valor,propiedad) values ('") +
                          p_Mascara + QStringLiteral("','mascara_interno')");
            basTolvenas::manejo().SQL(statement);
            basTolvenas::manejo().Ejecutar();
        },
        [](const Error& error, int) {
            return Error(platform::kPassOnMask,
                         QStringLiteral("mirtax.global.SaveMascaraNumeroInterno [") +
                             error.source() + QStringLiteral("]"),
                         error.description() + linea(0));
        });
}

void frmConfigAutonumerico::cmdAceptar_Click() {
    const int step = 20;
    try {
        controladorGuardarMascara();
    } catch (...) {
        const Error error = Error::current();
        platform::MsgBox(
            error.description() + kCrLf + kCrLf +
                QStringLiteral("Rivaduve.frmConfigurarInternoAutonumerico.cmdAceptar_Click.::") +
                error.source() + linea(step),
            platform::MsgIcon::None);
    }
}

void frmConfigAutonumerico::cmdCancelar_Click() {
    cargado = false;
    closeWindow();
}

void frmConfigAutonumerico::leave() {
    cmdCancelar_Click();
}
