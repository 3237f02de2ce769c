// The whole program on a real database: start-up through the component, the window's loaders,
// "Generar", the two dialogs, and data that tries to break out of its SQL literals.
#include "app/Program.h"
#include "data/Component.h"
#include "data/OdbcProvider.h"
#include "forms/basTolvenas.h"
#include "forms/frmConfigAutonumerico.h"
#include "forms/frmNuevoInterno.h"
#include "forms/frmSetContador.h"
#include "platform/ado/Provider.h"
#include "platform/ui/SingleInstance.h"
#include "support/ComboEntries.h"
#include "support/ProgramTest.h"
#include "support/RecordingSeams.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EndToEnd : public ProgramTest {
  protected:
    // Single quotes are doubled, so any description, including the hostile one below, is stored
    // verbatim as a literal.
    void addType(int tiponro, const QString& descripcion) {
        db->execute(QString("insert into contadortipo (tiponro, descripcion) values (%1, '%2')")
                        .arg(tiponro)
                        .arg(QString(descripcion).replace("'", "''")));
    }

    // A null cuit is written as SQL NULL, not as a quoted string. Every agent also gets a role
    // row, 2 unless given.
    void addAgent(int id, const QVariant& cuit, const QString& nombre, int rol = 2) {
        db->execute(QString("insert into DAVOVODEZOVIDA..AGENTES (generadorid, Documento_Numero, "
                            "NOMBRE) values (%1, %2, '%3')")
                        .arg(id)
                        .arg(cuit.isNull() ? QString("NULL")
                                           : "'" + cuit.toString().replace("'", "''") + "'")
                        .arg(QString(nombre).replace("'", "''")));
        db->execute(QString("insert into DAVOVODEZOVIDA..ROLES_AUTORIZADOS (ID_AGENTE, ID_ROL) "
                            "values (%1, %2)")
                        .arg(id)
                        .arg(rol));
    }

    // Stores the mask under the 'mascara_interno' property, which Generar and the mask dialog both
    // read.
    void setMask(const QString& mask) {
        db->execute("insert into tablasistema (propiedad, valor) values ('mascara_interno', '" +
                    QString(mask).replace("'", "''") + "')");
    }

    // Start-up must succeed. Instances::get then returns the single frmNuevoInterno, creating it
    // only if none exists yet.
    frmNuevoInterno& start() {
        EXPECT_TRUE(program::start());
        settle();
        return platform::Instances::get<frmNuevoInterno>();
    }

    // Opens the window again after a folder was created, as the next run would, and creates
    // the next folder with the type and client at these indices.
    void generateAgain(frmNuevoInterno& form, int type, int client) {
        // The previous Generar ended the run through End, so the flag is cleared first; otherwise
        // guard would skip every handler of the new run.
        platform::resetEnding();
        form.show();
        settle();
        form.cboTipo->setCurrentIndex(type);
        form.cboClientes->setCurrentIndex(client);
        form.cmdGenerar->click();
    }

    // The two-digit current year, as the year box and the ##anio## token show it.
    static QString year() { return QDate::currentDate().toString("yy"); }

    // A mask column of any length, as a database whose administrator widened it may have.
    void widenMaskColumn() {
        // No statement runs for SQLite.
        if (GetParam() == Backend::PostgreSQL) {
            db->execute("alter table tablasistema alter column valor type text");
        } else if (GetParam() == Backend::SQLServer) {
            db->execute("alter table tablasistema alter column valor varchar(8000)");
        }
    }

    QString storedMask() const {
        return db->scalar("select valor from tablasistema where propiedad = 'mascara_interno'")
            .toString();
    }

    int folders() const { return db->scalar("select count(*) from tolvenas").toInt(); }
    int counters() const { return db->scalar("select count(*) from contador").toInt(); }
};

TEST_P(EndToEnd, WindowListsTypesAndUnregisteredClientsFromTheDatabase) {
    addType(2, "Ganancias");
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    addAgent(11, "20-2", "Alvarez");
    addAgent(12, "20-3", "Registrado");
    addAgent(13, QVariant(), "Sin CUIT");
    // An agent with role 1 is left out of the client list, as the expected entries below show.
    addAgent(14, "20-5", "Proveedor", 1);
    db->execute("insert into CLIENTES (CUIT) values ('20-3'), (NULL)");

    frmNuevoInterno& form = start();
    // Types are listed by description, and cboTipoID keeps each one's tiponro in the same order.
    EXPECT_EQ(entriesOf(*form.cboTipo), QStringList({"Ganancias", "IVA"}));
    EXPECT_EQ(entriesOf(*form.cboTipoID), QStringList({"2", "1"}));
    // A registered client without CUIT does not empty the list; an agent without one never
    // passes NOT IN and stays out.
    EXPECT_EQ(entriesOf(*form.cboClientes), QStringList({"Alvarez - 20-2", "Zapata - 20-1"}));
    // cboClientesID holds id,CUIT for each visible client entry, in the same name order.
    EXPECT_EQ(entriesOf(*form.cboClientesID), QStringList({"11,20-2", "10,20-1"}));
    EXPECT_EQ(form.txtAnio->text(), year());
    EXPECT_TRUE(seams.boxes.empty());
}

TEST_P(EndToEnd, GenerarStoresOneFolderAndEndsWithTheNumber) {
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    setMask("##tipo##-##anio##-##numero##|0000|");

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();

    // With this mask, the first counter value 1 is padded by |0000| and follows the type and the
    // two-digit year.
    const QString expected = "IVA-" + year() + "-0001";
    EXPECT_TRUE(seams.boxes.empty()) << seams.boxes.front().text.toStdString();
    EXPECT_EQ(seams.ends, std::vector<int>({platform::kExitCreated}));
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
    EXPECT_EQ(
        db->scalar("select Numero from tolvenas where clienteId = 10 and clienteCUIT = '20-1'")
            .toString(),
        expected);
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // For the created status, reportResult writes the number and a newline to standard output and
    // returns that status.
    EXPECT_EQ(program::reportResult(seams.ends.front(), out, err), platform::kExitCreated);
    EXPECT_EQ(out.data(), (expected + "\n").toUtf8());
}

TEST_P(EndToEnd, ClientIdentifiersBeyond16BitsAreStoredExactly) {
    addType(1, "IVA");
    addAgent(40000, "20-4", "Grande");
    // 2147483647 is the largest 32-bit int, so this folder checks that the id is stored without
    // being cut to 16 bits.
    addAgent(2147483647, "20-5", "Mayor");
    setMask("##numero##|0|");

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    // Index 1 is the second client in name order, so this folder gets counter value 2 and Numero
    // '2'.
    generateAgain(form, 0, 1);

    EXPECT_TRUE(seams.boxes.empty()) << seams.boxes.front().text.toStdString();
    EXPECT_EQ(db->scalar("select clienteId from tolvenas where Numero = '1'").toLongLong(), 40000);
    EXPECT_EQ(db->scalar("select clienteId from tolvenas where Numero = '2'").toLongLong(),
              2147483647);
}

TEST_P(EndToEnd, ARepeatedNumberIsRefusedWithAMessageNamingIt) {
    addType(1, "IVA");
    addType(2, "Ganancias");
    addAgent(10, "20-1", "Zapata");
    setMask("##anio##/##numero##|00000|");

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    ASSERT_TRUE(seams.boxes.empty());
    const QString number = year() + "/00001";

    // The other type's first folder composes the same number.
    seams.ends.clear();
    generateAgain(form, 1, 0);

    ASSERT_EQ(seams.boxes.size(), 1u);
    const QString message = seams.boxes[0].text;
    // Only the start and the end of the message are fixed: the description with the step that
    // failed, then the chain of routines the error passed through.
    EXPECT_TRUE(message.startsWith("\r\nYa existe una tolvena con el número " + number +
                                   ". linea 70\r\n\r\nMIRTAX.frmNuevoInterno.cmdGenerar_Click.::"
                                   "MIRTAX.frmNuevoInterno.controladorGenerarInterno.::L:270"
                                   "frmNuevoInterno.CrearInternoEnBasedeDatos.::"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(" linea 20"));
    // The refusal neither ends the run nor closes the window, so another type can be chosen.
    EXPECT_TRUE(seams.ends.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(db->scalar("select count(*) from tolvenas").toInt(), 1);
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 2").toInt(), 1);  // spent
}

TEST_P(EndToEnd, ReservationCountsPerTypeAndCounterYear) {
    setMask("##anio##/##numero##|000|");
    frmNuevoInterno& form = start();
    auto generate = [&form](std::int16_t anio, QString tipoNro) {
        std::int16_t mes = 3;
        QString tipo = "T";
        return form.GenerarInternoAutonumerico(anio, mes, tipo, tipoNro);
    };
    // Counters are kept per type number and year. Type 2 in year 14 goes 1, 2 and later 3,
    // untouched by the other keys. An empty type number is counted under -1, as the check below
    // shows.
    EXPECT_EQ(generate(14, "2"), "14/001");
    EXPECT_EQ(generate(14, "2"), "14/002");
    EXPECT_EQ(generate(15, "2"), "15/001");
    EXPECT_EQ(generate(14, "3"), "14/001");
    EXPECT_EQ(generate(14, ""), "14/001");
    EXPECT_EQ(generate(14, "2"), "14/003");
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 2 and anio = 14").toInt(), 3);
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = -1 and anio = 14").toInt(),
              1);

    // A non-numeric type number throws without reserving anything, so the counters still sum to 3
    // + 1 + 1 + 1 = 6.
    EXPECT_THROW(generate(14, "dos"), platform::Error);
    EXPECT_EQ(db->scalar("select sum(numero) from contador").toInt(), 6);
}

TEST_P(EndToEnd, HostileTextIsStoredVerbatimAndRunsNoStatement) {
    // SQL Server keeps varchar text in the database's code page: Latin-1 letters only there.
    const QString tipo = GetParam() == Backend::SQLServer
                             ? "IVA'); delete from contador; -- ñandú «ÀÉÎ» ¿?"
                             : "IVA'); delete from contador; -- ñandú «ΑΒΓ» 漢字";
    const QString cuit = "20-1'; drop table tolvenas; --";
    addType(1, tipo);
    addAgent(10, cuit, "O'Brien \"Jr\" /* x */");
    setMask("##tipo##/##numero##||");
    // This counter for another type must keep its 7 despite the type text that tries to delete
    // every counter.
    db->execute("insert into contador (numero, tiponro, anio) values (7, 9, 9)");

    frmNuevoInterno& form = start();
    EXPECT_EQ(form.cboTipo->itemText(0), tipo);
    EXPECT_EQ(form.cboClientes->itemText(0), "O'Brien \"Jr\" /* x */ - " + cuit);
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();

    EXPECT_EQ(seams.ends, std::vector<int>({platform::kExitCreated}));
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), tipo + "/1");
    // Only the first 15 characters of the CUIT are kept, trimmed: cuit.left(15) is "20-1'; drop
    // tab".
    EXPECT_EQ(db->scalar("select clienteCUIT from tolvenas").toString(), cuit.left(15).trimmed());
    EXPECT_EQ(db->scalar("select numero from contador where tiponro = 9").toInt(), 7);
}

TEST_P(EndToEnd, MaskDialogStoresTheMaskTheNextGenerarUses) {
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    frmNuevoInterno& form = start();

    // onModal acts for the user while the dialog is modal: it types a mask and accepts it.
    seams.onModal = [](QDialog& dialog) {
        auto& mask = static_cast<frmConfigAutonumerico&>(dialog);
        mask.txtMascara->setText("F'##numero##|00|");
        mask.cmdAceptar->click();
    };
    form.cmdMascara->click();
    ASSERT_EQ(seams.boxes.size(), 1u);  // the missing mask, shown when the dialog opened
    // The quote in the typed mask is stored as a space. Generar then uses the stored mask: "F "
    // plus 1 padded to |00| gives F 01.
    EXPECT_EQ(
        db->scalar("select valor from tablasistema where propiedad = 'mascara_interno'").toString(),
        "F ##numero##|00|");

    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), "F 01");
}

TEST_P(EndToEnd, CounterDialogOverwritesTheCounterTheLabelShows) {
    addType(3, "IVA");
    frmNuevoInterno& form = start();
    form.txtAnio->setText("14");
    form.cboTipo->setCurrentIndex(0);

    seams.onModal = [](QDialog& dialog) {
        auto& counter = static_cast<frmSetContador&>(dialog);
        // With no counter row yet, the dialog starts at 0. Accepting 41 creates one row, which the
        // second opening overwrites with 99, so the count stays 1.
        EXPECT_EQ(counter.txtContador->text(), "0");
        counter.txtContador->setText("41");
        counter.cmdAceptar->click();
    };
    form.cmdSet->click();
    EXPECT_EQ(form.lbContador->text(), "000041");

    seams.onModal = [](QDialog& dialog) {
        auto& counter = static_cast<frmSetContador&>(dialog);
        EXPECT_EQ(counter.txtContador->text(), "41");
        counter.txtContador->setText("99");
        counter.cmdAceptar->click();
    };
    form.cmdSet->click();
    EXPECT_EQ(form.lbContador->text(), "000099");
    EXPECT_EQ(db->scalar("select count(*) from contador").toInt(), 1);
}

TEST_P(EndToEnd, AMaskTooLongToFillSpendsNoCounterValue) {
    if (GetParam() == Backend::SQLServer) {
        GTEST_SKIP() << "a mask of 40,000 characters needs varchar(max), whose values over 255 "
                        "bytes come back cut through Qt's ODBC driver and FreeTDS";
    }
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    widenMaskColumn();
    const QString section = "##numero##|0000|";
    // The mask totals exactly 40,000 characters: 39,984 x's plus the 16-character section.
    setMask(QString(40000 - section.size(), u'x') + section);

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    // The second press checks that a refused Generar leaves the window usable and refuses again
    // the same way.
    for (int press = 0; press < 2; ++press) {
        form.cmdGenerar->click();
    }
    ASSERT_EQ(seams.boxes.size(), 2u);
    for (const auto& box : seams.boxes) {
        EXPECT_TRUE(box.text.startsWith("Desbordamiento\r\n\r\n")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("GenerarInternoAutomatico:: L:330"))
            << box.text.toStdString();
    }
    // Neither press left a counter row or a folder behind.
    EXPECT_EQ(counters(), 0);
    EXPECT_EQ(folders(), 0);
    EXPECT_TRUE(seams.ends.empty());
}

TEST_P(EndToEnd, ANumberAsLongAsTheMaskColumnAllowsIsStored) {
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    const QString literal(980, u'y');
    // The mask is 980 + 1 + 16 = 997 characters, and it composes a 985-character number.
    setMask(literal + "-##numero##|0000|");

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    EXPECT_TRUE(seams.boxes.empty()) << seams.boxes.front().text.toStdString();
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), literal + "-0001");
    EXPECT_EQ(db->scalar("select numero from contador").toInt(), 1);
}

TEST_P(EndToEnd, MaskDialogKeepsAMaskOfAnyLengthWhoseNumbersFit) {
    widenMaskColumn();
    // Numbers of 1,000 characters, as many as the folder column keeps.
    const QString mask = QString(1000 - 5, u'z') + "-##numero##|0000|";
    // 995 z's, a dash and four digits give a 1,000-character number, while the mask itself is
    // 1,012 characters.
    setMask(mask);
    frmNuevoInterno& form = start();

    seams.onModal = [&mask](QDialog& dialog) {
        auto& dialogo = static_cast<frmConfigAutonumerico&>(dialog);
        EXPECT_EQ(dialogo.txtMascara->text().size(), mask.size());
        dialogo.cmdAceptar->click();
    };
    form.cmdMascara->click();
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(storedMask(), mask);

    // One whose numbers would not fit is refused and the stored one stays.
    seams.onModal = [](QDialog& dialog) {
        auto& dialogo = static_cast<frmConfigAutonumerico&>(dialog);
        // 19,984 z's, a dash and four digits would make the 19,989-character number that the
        // refusal names. The refused dialog stays open, so Cancel then closes it.
        dialogo.txtMascara->setText(QString(20001 - 17, u'z') + "-##numero##|0000|");
        dialogo.cmdAceptar->click();
        dialogo.cmdCancelar->click();
    };
    form.cmdMascara->click();
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_TRUE(seams.boxes[0].text.contains("tendría 19989 caracteres"));
    EXPECT_EQ(storedMask(), mask);
}

TEST_P(EndToEnd, CounterDialogSetsTheCounterTheNextFolderUses) {
    addType(3, "IVA");
    addAgent(10, "20-1", "Zapata");
    setMask("##tipo##-##aniolargo##-##numero##|0000|");
    // The seeded counter sits at 2147483647, the largest 32-bit value, under the four-digit year
    // that ##aniolargo## writes.
    const int counterYear = 2000 + year().toInt();
    db->execute(QString("insert into contador (numero, tiponro, anio) values (2147483647, 3, %1)")
                    .arg(counterYear));

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    // setCurrentIndex emits no activated signal, so it is emitted by hand to make the window read
    // the counter.
    emit form.cboTipo->activated(0);
    EXPECT_EQ(form.lbContador->text(), "2147483647");

    seams.onModal = [](QDialog& dialog) {
        auto& counter = static_cast<frmSetContador&>(dialog);
        EXPECT_EQ(counter.txtContador->text(), "2147483647");
        counter.txtContador->setText("41");
        counter.cmdAceptar->click();
    };
    form.cmdSet->click();
    EXPECT_EQ(form.lbContador->text(), "000041");

    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    EXPECT_TRUE(seams.boxes.empty()) << seams.boxes.front().text.toStdString();
    // After 41 is set, the next folder takes 42, padded by |0000| to 0042; the existing counter
    // row is updated, not added.
    EXPECT_EQ(db->scalar("select Numero from tolvenas").toString(), "IVA-20" + year() + "-0042");
    EXPECT_EQ(counters(), 1);
}

TEST_P(EndToEnd, ADatabaseHeldByAnotherWorkstationSaysSoAndSpendsNothing) {
    addType(1, "IVA");
    addAgent(10, "20-1", "Zapata");
    setMask("##tipo##-##numero##|0000|");
    // Another workstation holds the counters: SQLite gives up after its busy timeout,
    // PostgreSQL after the lock timeout its user settings give, SQL Server after the program's
    // (shortened here) on the counter the other one is creating.
    auto other = platform::ado::openSession(db->connectionString());
    // At scope exit the ODBC provider is registered again with its default settings, undoing the
    // shortened timeout used for SQL Server.
    const auto restore = qScopeGuard(
        [] { platform::ado::registerProvider("ODBC", std::make_shared<data::OdbcProvider>()); });
    switch (GetParam()) {
        case Backend::SQLite:
            // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it while the other
            // session stays open.
            other->execute("BEGIN IMMEDIATE");
            break;
        case Backend::PostgreSQL:
            other->execute("BEGIN");
            other->execute("LOCK TABLE contador IN EXCLUSIVE MODE");
            // libpq sessions opened after this take a 300 ms lock timeout from the environment.
            qputenv("PGOPTIONS", "-c lock_timeout=300");
            break;
        case Backend::SQLServer:
            platform::ado::registerProvider("ODBC", std::make_shared<data::OdbcProvider>(300));
            other->execute("BEGIN TRANSACTION");
            // The uncommitted insert leaves a counter row for type 1 held by the other session.
            other->execute("insert into contador (numero, tiponro, anio) values (0, 1, 0)");
            break;
    }

    frmNuevoInterno& form = start();
    form.cboTipo->setCurrentIndex(0);
    form.cboClientes->setCurrentIndex(0);
    form.cmdGenerar->click();
    // The environment variable and the other session are cleared before the assertions, so a
    // failing ASSERT leaves neither behind.
    qunsetenv("PGOPTIONS");
    other.reset();

    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_TRUE(
        seams.boxes[0].text.startsWith("La base de datos está ocupada por otro puesto. "
                                       "Intente de nuevo en unos segundos.\r\n\r\n"))
        << seams.boxes[0].text.toStdString();
    EXPECT_TRUE(seams.boxes[0].text.contains("GenerarInternoAutomatico:: L:300"));
    // Nothing was spent: no counter row, no folder, and the run did not end.
    EXPECT_EQ(counters(), 0);
    EXPECT_EQ(folders(), 0);
    EXPECT_TRUE(seams.ends.empty());
}

// Every test runs once on each backend in kBackends, and GetParam() tells which one is in use.
INSTANTIATE_ON_BACKENDS(EndToEnd, kBackends);

}  // namespace
