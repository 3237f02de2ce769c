// Loading of the new-folder window: year and month, the type and client lists, the counter.
#include "forms/frmNuevoInterno.h"

#include "forms/basTolvenas.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Conversions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Steps.h"
#include "platform/core/TextList.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextListModel.h"

#include <QDate>
#include <QSignalBlocker>

#include <optional>

using platform::Error;
using platform::TextList;
using platform::ado::Field;
using platform::ado::Recordset;

namespace {

// The texts the office has always seen and the statements this window sends, kept character
// for character (odd spellings and spacing included): the tests compare them exactly.
const QString kTiposQuery =
    QStringLiteral("select tiponro, descripcion from contadortipo order by descripcion");

const QString kClientesQuery =
    QStringLiteral("select generadorid, Documento_Numero, NOMBRE ") +
    QStringLiteral("FROM DAVOVODEZOVIDA..AGENTES ") +
    QStringLiteral(
        "WHERE GENERADORID IN (SELECT ID_AGENTE FROM DAVOVODEZOVIDA..ROLES_AUTORIZADOS WHERE "
        "ID_ROL=2) ") +
    QStringLiteral(
        "AND DOCUMENTO_NUMERO NOT IN (SELECT CUIT FROM CLIENTES WHERE CUIT IS NOT NULL) order by "
        "nombre");
// The counter of a type and year, filled in a step each (two blanks before "where").
const QString kContadorQuery =
    QStringLiteral("select numero from contador  where tiponro = %1 and anio = %2");

// The hidden copy of a tax number: its first 15 characters, then without blanks around.
constexpr qsizetype kCuitLength = 15;

// Empties a list and, for a combo box the user can type into, its text as well.
void emptyList(QComboBox& combo) {
    combo.clear();
    if (combo.isEditable()) {
        combo.clearEditText();
    }
}

// Appends `entries` in one call, without a signal per entry, and leaves no entry selected. An
// empty list of plain texts takes them whole.
void appendEntries(QComboBox& combo, TextList entries) {
    if (entries.isEmpty()) {
        return;
    }
    const QSignalBlocker blocker(combo);
    auto* texts = qobject_cast<platform::TextListModel*>(combo.model());
    if (texts && combo.count() == 0) {
        texts->setTexts(std::move(entries));
    } else {
        combo.addItems(entries.toStringList());
    }
    combo.setCurrentIndex(-1);
}

QString fieldText(const Recordset& rs, const QString& name) {
    return platform::concatText(rs.Fields(name).Value());
}

}  // namespace

void frmNuevoInterno::CargaDatosFormulario() {
    TextList numeros;
    TextList descripciones;
    std::optional<Error> failure;
    try {
        const QDate today = QDate::currentDate();
        txtAnio->setText(platform::formatDate(today, QStringLiteral("YY")));
        txtMes->setText(platform::formatDate(today, QStringLiteral("MM")));

        emptyList(*cboTipo);
        emptyList(*cboTipoID);

        basTolvenas::manejo().SQL(kTiposQuery);
        std::shared_ptr<Recordset> rs;
        if (basTolvenas::manejo().CrearRs(rs)) {
            while (!rs->Eof()) {
                numeros.append(fieldText(*rs, QStringLiteral("tipoNro")));
                descripciones.append(fieldText(*rs, QStringLiteral("Descripcion")));
                rs->MoveNext();
            }
        }
    } catch (...) {
        failure = Error::current();
    }
    // Entries read before a failure stay listed.
    appendEntries(*cboTipoID, std::move(numeros));
    appendEntries(*cboTipo, std::move(descripciones));
    if (failure) {
        platform::MsgBox(failure->description() + QStringLiteral("\r\n\r\n") + failure->source(),
                         platform::MsgIcon::None);
    }
}

void frmNuevoInterno::controladorCargarClientes() {
    TextList nombres;
    TextList identificadores;
    std::optional<Error> failure;
    try {
        emptyList(*cboClientes);
        emptyList(*cboClientesID);

        basTolvenas::manejo().SQL(kClientesQuery);
        auto rs = std::make_shared<Recordset>();
        if (basTolvenas::manejo().CrearRs(rs)) {
            // Looked up once: a field gives the value of the row the record set is on.
            const Field documento = rs->Fields(QStringLiteral("Documento_Numero"));
            const Field nombre = rs->Fields(QStringLiteral("nombre"));
            const Field generadorid = rs->Fields(QStringLiteral("generadorid"));
            while (!rs->Eof()) {
                const QString cuit = platform::concatText(documento.Value());
                nombres.append({platform::concatText(nombre.Value()), u" - ", cuit});
                identificadores.append({platform::concatText(generadorid.Value()), u",",
                                        platform::trimBlanks(cuit.left(kCuitLength))});
                rs->MoveNext();
            }
        }
    } catch (...) {
        failure = Error::current();
    }
    appendEntries(*cboClientes, std::move(nombres));
    appendEntries(*cboClientesID, std::move(identificadores));
    if (failure) {
        throw Error(
            platform::kPassOn,
            QStringLiteral("frmNuevoInterno.controladorCargarClientes.::") + failure->source(),
            failure->description() + platform::linea(0));
    }
}

void frmNuevoInterno::CargarContador() {
    platform::withSteps(
        [this](int& step) {
            std::int16_t tipoNro = 0;
            step = 20;
            if (cboTipoID->count() == 0) {
                step = 30;
                tipoNro = -1;
            } else {
                step = 40;
                if (cboTipo->currentIndex() == -1) {
                    step = 50;
                    return;
                }
                step = 70;
                tipoNro = platform::toInteger(cboTipoID->itemText(cboTipo->currentIndex()));
            }
            step = 80;
            const std::int32_t anio = anioContadorPara(txtAnio->text(), txtMes->text());
            step = 90;
            QString sql = kContadorQuery;
            step = 100;
            sql = sql.arg(tipoNro);
            step = 110;
            sql = sql.arg(anio);
            step = 120;
            basTolvenas::manejo().SQL(sql);
            step = 130;
            std::shared_ptr<Recordset> rs;
            std::int32_t contador = 0;
            if (basTolvenas::manejo().CrearRs(rs)) {
                step = 140;
                contador = platform::toLong(rs->Fields(QStringLiteral("numero")).Value());
            } else {
                step = 160;
                contador = 0;
            }
            step = 180;
            lbContador->setText(platform::formatNumber(contador, QStringLiteral("000000")));
        },
        [](const Error& error, int step) {
            return Error(platform::kPassOn,
                         QStringLiteral("frmNuevoInterno.cargarContador.::") + error.source(),
                         error.description() + platform::linea(step));
        });
}
