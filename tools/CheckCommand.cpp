// check: the configuration in use and what will hurt, one line per finding with what to do.
#include "data/Engines.h"
#include "numbering/Composicion.h"
#include "numbering/Listas.h"
#include "numbering/MascaraInterno.h"
#include "numbering/Mask.h"
#include "numbering/Tolvena.h"
#include "platform/ado/Provider.h"
#include "platform/core/Error.h"
#include "tools/Commands.h"
#include "tools/ExitStatus.h"
#include "tools/Printable.h"

#include <QDate>

#include <algorithm>

namespace tools {

namespace {

using platform::ado::Session;

// Tables of the folder database; each is probed with a count query, and a failing query is
// reported as a missing table.
const QStringList kFolderTables = {
    QStringLiteral("contadortipo"), QStringLiteral("contador"), QStringLiteral("tablasistema"),
    QStringLiteral("tolvenas"),     QStringLiteral("CLIENTES"), QStringLiteral("historial"),
};
// Accounting tables reached through the DAVOVODEZOVIDA prefix; a failure here points at the
// connection string rather than at init.
const QStringList kAccountingTables = {
    QStringLiteral("DAVOVODEZOVIDA..AGENTES"),
    QStringLiteral("DAVOVODEZOVIDA..ROLES_AUTORIZADOS"),
};

// Each finding is printed at once with a PROBLEM: prefix, its control characters shown through
// printable, and is counted so that runCheck can choose the exit status.
class Findings {
  public:
    explicit Findings(QTextStream& out) : out_(out) {}

    void add(const QString& line) {
        out_ << "PROBLEM: " << printable(line) << "\n";
        ++count_;
    }
    int count() const { return count_; }

  private:
    QTextStream& out_;
    int count_ = 0;
};

// First column of the first row as a number; a query that returns no row counts as 0.
std::int64_t countOf(Session& session, const QString& sql) {
    auto rows = session.query(sql);
    return rows->atEnd() ? 0 : rows->value(0).toLongLong();
}

// Only platform::Error is turned into false; any other exception propagates.
bool answers(Session& session, const QString& sql) {
    try {
        session.query(sql);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

// False when a table is missing: the checks after it would only repeat the failure.
bool checkTables(Session& session, Findings& findings) {
    // Every table is probed even after one fails, so all the missing tables are reported in one
    // run.
    bool complete = true;
    for (const QString& table : kFolderTables) {
        if (!answers(session, QStringLiteral("select count(*) from ") + table)) {
            findings.add(QStringLiteral("table %1 is missing: run tolvenas-db init").arg(table));
            complete = false;
        }
    }
    for (const QString& table : kAccountingTables) {
        if (!answers(session, QStringLiteral("select count(*) from ") + table)) {
            findings.add(QStringLiteral("the accounting database has no %1: check where the "
                                        "connection string puts DAVOVODEZOVIDA")
                             .arg(table.mid(table.lastIndexOf(u'.') + 1)));
            complete = false;
        }
    }
    return complete;
}

void checkProcedure(const ConfiguredDatabase& database, Session& session, Findings& findings) {
    // The engine is chosen from the connection string, and its procedureQuery counts the
    // procedure.
    const data::Engine* engine =
        data::findEngine(platform::ado::ConnectionString(database.connectionString));
    bool present = false;
    try {
        // No engine, a failing query or a count of zero all end in the same single finding.
        present = engine != nullptr && countOf(session, engine->procedureQuery) > 0;
    } catch (const platform::Error&) {
    }
    if (!present) {
        findings.add(QStringLiteral(
            "the counter procedure generarContadorInterno is missing: run tolvenas-db init"));
    }
}

// The numbers "Generar" would refuse to store, type by type, told in its words.
void checkNumbers(const QString& mask, const QList<listas::Tipo>& types, Findings& findings) {
    // A mask without a number section has nothing to compose; checkMask reports that case itself.
    if (!numbering::hasNumberSection(mask)) {
        return;
    }
    const QDate today = QDate::currentDate();
    // With no types, one empty type is tried, so the mask is still checked once.
    const QList<listas::Tipo> each = types.isEmpty() ? QList<listas::Tipo>{{}} : types;
    for (const listas::Tipo& type : each) {
        try {
            // Composes a number for today's year and month with a counter function that returns 1;
            // only kNumeroNoGuardable becomes a finding, and other errors are ignored here.
            numbering::componer(mask, static_cast<std::int16_t>(today.year() % 100),
                                static_cast<std::int16_t>(today.month()), type.descripcion,
                                [](std::int32_t, platform::StepMark) { return 1; });
        } catch (const platform::Error& e) {
            if (e.number() == numbering::kNumeroNoGuardable) {
                findings.add(
                    QStringLiteral("\"Generar\" refuses the folders of type %1: %2")
                        .arg(type.tiponro.isEmpty() ? QStringLiteral("(none)") : type.tiponro,
                             e.description()));
            }
        }
    }
}

void checkMask(const numbering::Manejo& manejo, const QList<listas::Tipo>& types,
               Findings& findings) {
    // With no stored mask the mask checks stop, since every check after this one needs the mask.
    const auto mask = mascara::guardada(manejo);
    if (!mask) {
        findings.add(
            QStringLiteral("no number mask is stored: set one with \"Mascara\" in the "
                           "program, e.g. ##tipo##-##aniolargo##-##numero##|0000|"));
        return;
    }
    // Several rows under mascara_interno are a finding of their own; the checks below go on with
    // the mask that guardada returned.
    const std::int64_t masks = mascara::cuantas(manejo);
    if (masks > 1) {
        findings.add(QStringLiteral("%1 masks are stored under mascara_interno: delete all but "
                                    "one in tablasistema")
                         .arg(masks));
    }
    try {
        numbering::requireNumberSection(*mask);
    } catch (const platform::Error&) {
        findings.add(QStringLiteral("the mask %1 has no number section: add ##numero##|0000| "
                                    "with \"Mascara\" in the program")
                         .arg(*mask));
    }
    if (numbering::hasSecondNumberSection(*mask)) {
        const QDate today = QDate::currentDate();
        // Fills the mask with counter 7 and the first type's description, so the finding shows
        // what the extra sections leave in a real number.
        const QString sample =
            numbering::fillMask(*mask, static_cast<std::int16_t>(today.year() % 100),
                                static_cast<std::int16_t>(today.month()),
                                types.isEmpty() ? QString() : types.first().descripcion, 7);
        findings.add(QStringLiteral("the mask %1 has more than one number section: only the "
                                    "first gives the counter its format and the others stay in "
                                    "the number with their pipes (counter 7: %2); keep one "
                                    "##numero##|...| and write the others as ##numero##")
                         .arg(*mask, sample));
    }
    checkNumbers(*mask, types, findings);
    // Without ##tipo##, two or more types share one sequence of numbers; a single type cannot
    // collide with itself.
    if (!mask->contains(numbering::kTipo) && types.size() >= 2) {
        findings.add(QStringLiteral("the mask %1 has no ##tipo## while %2 types exist: their "
                                    "folders compete for the same numbers and the database "
                                    "refuses the repeated one; add ##tipo## to the mask")
                         .arg(*mask)
                         .arg(types.size()));
    }
    const QDate today = QDate::currentDate();
    // Each of the twelve months of the current year is tried, so a counter year that cannot be
    // formed is reported once for each failing month.
    for (std::int16_t month = 1; month <= 12; ++month) {
        try {
            numbering::counterYear(*mask, static_cast<std::int16_t>(today.year() % 100), month);
        } catch (const platform::Error& e) {
            findings.add(QStringLiteral("the counter year of the mask %1 cannot be formed for "
                                        "month %2 (%3): change the mask's year or month parts")
                             .arg(*mask)
                             .arg(month)
                             .arg(e.description()));
        }
    }
}

// Matches Unicode Cc characters, such as tab or line feed.
bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

void checkTypes(const QList<listas::Tipo>& types, Findings& findings) {
    for (const listas::Tipo& type : types) {
        if (hasControlCharacter(type.descripcion)) {
            findings.add(QStringLiteral("the description of type %1 holds a line break or another "
                                        "control character, which would end up inside the "
                                        "folder number: rewrite it in contadortipo")
                             .arg(type.tiponro));
        }
    }
}

// The client's identifier as "Generar" reads it from the list's hidden entry.
bool isUsableClientId(QStringView generadorid, QStringView cuit) {
    // Builds the hidden list entry, splits it back into its parts and takes the id; any
    // platform::Error means the id is unusable.
    try {
        tolvena::clienteId(tolvena::partesCliente(listas::entradaCliente(generadorid, cuit)));
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

void checkClients(const numbering::Manejo& manejo, Findings& findings) {
    // Each client is visited once and can give up to two findings: one for its id and one for its
    // tax number.
    listas::leerClientes(manejo, [&findings](QStringView id, QStringView cuit, QStringView name) {
        if (!isUsableClientId(id, cuit)) {
            findings.add(QStringLiteral("client %1 (%2) has the identifier \"%3\", which is not a "
                                        "whole number the program can store: correct its "
                                        "generadorid in the accounting system")
                             .arg(name, cuit, id));
        }
        // The comma case comes first, so a tax number that has a comma and is also too long is
        // reported only for the comma.
        if (cuit.contains(u',')) {
            findings.add(QStringLiteral("client %1 has the tax number \"%2\": the program cuts it "
                                        "at the comma; correct it in the accounting system")
                             .arg(name, cuit));
        } else if (cuit.size() > listas::kCuitLength) {
            findings.add(QStringLiteral("client %1 has the tax number \"%2\": the program keeps "
                                        "only its first %3 characters; correct it in the "
                                        "accounting system")
                             .arg(name, cuit)
                             .arg(listas::kCuitLength));
        }
    });
}

}  // namespace

int runCheck(const ConfiguredDatabase& database, QTextStream& out) {
    out << "parameter file: " << database.origin() << "\n";
    out << "provider: " << database.provider << "\n";
    Findings findings(out);
    // Added before the database is opened, so this finding is printed even when the database does
    // not answer.
    if (database.connectionStringLines > 1) {
        findings.add(QStringLiteral("the parameter file gives [INTERNOS] %1 ConnectionString "
                                    "lines and only the last one is used: delete the others")
                         .arg(database.connectionStringLines));
    }
    std::unique_ptr<Session> session;
    try {
        session = platform::ado::openSession(database.connectionString);
        // A trivial query proves that the session answers; a failure here ends check with kFailed
        // instead of being counted as a finding.
        session->query(QStringLiteral("select 1"));
    } catch (const platform::Error& e) {
        out << "database: does not answer: " << e.description() << "\n";
        return kFailed;
    }
    out << "database: answers\n";
    // The procedure is checked even when tables are missing, but the mask, type and client checks
    // need the tables and are skipped.
    const bool tablesComplete = checkTables(*session, findings);
    checkProcedure(database, *session, findings);
    if (tablesComplete) {
        const numbering::Manejo manejo = Manejador(database).manejo();
        const QList<listas::Tipo> types = listas::tipos(manejo);
        checkMask(manejo, types, findings);
        checkTypes(types, findings);
        checkClients(manejo, findings);
    }
    if (findings.count() == 0) {
        out << "all is well\n";
        return kAllWell;
    }
    // Prints e.g. "1 problem found" or "3 problems found"; any finding gives exit status 1.
    out << findings.count() << (findings.count() == 1 ? " problem" : " problems") << " found\n";
    return kFoundProblems;
}

}  // namespace tools
