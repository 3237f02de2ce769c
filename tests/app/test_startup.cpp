/*
 * Tests the program's start-up: which data manager calls it makes, which handler it keeps, which
 * windows it shows, how each failure ends the program, and how the created folder's number is
 * reported. A scripted manager, registered under the manager's class id, records its calls and
 * returns whatever handOut gives. This lets each test choose the handler, or make the lookup throw
 * or return nothing. The fixture registers the data component and clears the shared handler before
 * each test, and registers the component again when the test ends.
 */
#include "app/Program.h"
#include "data/Component.h"
#include "forms/basTolvenas.h"
#include "forms/frmNuevoInterno.h"
#include "forms/frmTolvenas.h"
#include "numbering/Statements.h"
#include "platform/ui/SingleInstance.h"
#include "support/Activation.h"
#include "support/WindowFixture.h"

#include <QBuffer>

namespace {

// A manager whose handlers and failures each test chooses.
class ScriptedManager : public data::DataAccessManager {
  public:
    // Static so the instances the factory creates and the tests share it; the fixture points it at
    // the fixture's handler, and tests swap it to hand out another object, throw, or return null.
    static inline std::function<std::shared_ptr<platform::ComObject>(const QString&)> handOut;
    // Each call received, in order, by every instance made since the fixture cleared it.
    static inline QStringList calls;

    void LoadParameters() override { calls << QStringLiteral("LoadParameters"); }
    std::shared_ptr<platform::ComObject> getDataConnectionByEntity(const QString& entity) override {
        calls << QStringLiteral("getDataConnectionByEntity ") + entity;
        return handOut(entity);
    }
};

class Startup : public WindowFixture {
  protected:
    Startup() {
        data::registerComponent();
        // Clears a handler left by an earlier test, so the check on oManejo shows only what this
        // start-up set.
        basTolvenas::oManejo.reset();
        // Replaces whatever registerComponent put under the manager's class id with the scripted
        // manager.
        platform::registerClass(data::kManagerProgId,
                                [] { return std::make_shared<ScriptedManager>(); });
        ScriptedManager::calls.clear();
        ScriptedManager::handOut = [this](const QString&) { return handler; };
    }
    // Registers the component again so a test that unregistered classes leaves the registry
    // complete for the next test.
    ~Startup() override { data::registerComponent(); }

    bool newFolderWindowShown() const {
        return platform::Instances::exists<frmNuevoInterno>() &&
               platform::Instances::get<frmNuevoInterno>().isVisible();
    }
};

// Start-up calls LoadParameters and then asks for the INTERNOS entity, each once, and keeps the
// handler it is given.
TEST_F(Startup, SetsUpTheHandlerOpensTheNewFolderWindowAndHidesItself) {
    ASSERT_TRUE(program::start());
    settle();
    EXPECT_EQ(ScriptedManager::calls,
              QStringList({"LoadParameters", "getDataConnectionByEntity INTERNOS"}));
    EXPECT_EQ(basTolvenas::oManejo, handler);
    EXPECT_TRUE(newFolderWindowShown());
    EXPECT_FALSE(platform::Instances::get<frmTolvenas>().isVisible());
    // Loaded at its first activation, and only then.
    EXPECT_EQ(handler->queries.count(numbering::sentencias::kTipos), 1);
    // A false result means activating the window again does not run the types query a second time.
    EXPECT_FALSE(activationLoads(platform::Instances::get<frmNuevoInterno>(), *handler,
                                 numbering::sentencias::kTipos));
    // No ending was requested, so the program keeps running.
    EXPECT_TRUE(seams.ends.empty());
}

TEST_F(Startup, FailuresEndTheProgramWithATopLevelReport) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int number;
    };
    // Each case breaks one step of start-up; number is what the single report must contain: 429
    // for a missing class, 424 when no object is handed out, and the thrown number for a refused
    // entity.
    const Case cases[] = {
        {"handler class missing", [] { platform::unregisterClass(data::kHandlerProgId); }, 429},
        {"manager class missing", [] { platform::unregisterClass(data::kManagerProgId); }, 429},
        {"entity refused",
         [] {
             ScriptedManager::handOut = [](const QString&) -> std::shared_ptr<platform::ComObject> {
                 throw platform::Error(-2147220991, "DataAccessManager", "entidad desconocida");
             };
         },
         -2147220991},
        {"no object handed out",
         [] { ScriptedManager::handOut = [](const QString&) { return nullptr; }; }, 424},
    };
    // Each pass resets message boxes, endings and window instances so the cases do not see one
    // another's state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.boxes.clear();
        seams.ends.clear();
        platform::resetEnding();
        platform::Instances::reset();
        c.arrange();
        EXPECT_FALSE(program::start());
        settle();
        EXPECT_FALSE(newFolderWindowShown());
        ASSERT_EQ(seams.boxes.size(), 1u);
        EXPECT_TRUE(seams.boxes[0].text.contains(QString::number(c.number)))
            << seams.boxes[0].text.toStdString();
        // Exactly one ending is requested, with status 2.
        EXPECT_EQ(seams.ends, std::vector<int>({2}));
        // Restores the registrations and handOut that the case removed or replaced, so the next
        // case breaks only its own step.
        data::registerComponent();
        platform::registerClass(data::kManagerProgId,
                                [] { return std::make_shared<ScriptedManager>(); });
        ScriptedManager::handOut = [this](const QString&) { return handler; };
    }
}

// Crear fetches a new handler and stores it in oManejo, but the open window sends no queries
// through either handler.
TEST_F(Startup, CrearReplacesTheHandlerWithoutReloadingTheOpenWindow) {
    ASSERT_TRUE(program::start());
    settle();
    // Counted before Crear so that any reload would show up as a change.
    const auto queriesBefore = handler->queries.size();
    auto replacement = std::make_shared<RecordingHandler>();
    ScriptedManager::handOut = [replacement](const QString&) { return replacement; };

    platform::Instances::get<frmTolvenas>().cmdCrear->click();
    settle();

    EXPECT_EQ(basTolvenas::oManejo, replacement);
    EXPECT_TRUE(newFolderWindowShown());
    EXPECT_EQ(handler->queries.size(), queriesBefore);
    EXPECT_TRUE(replacement->queries.isEmpty());
    EXPECT_FALSE(platform::Instances::get<frmTolvenas>().isVisible());
}

// reportResult returns the status it is given and writes the number, with a line break, only for
// kExitCreated; nothing is written to standard error.
TEST_F(Startup, ReportsTheCreatedNumberOnlyWhenAFolderWasCreated) {
    platform::Instances::get<frmNuevoInterno>().setNumeroInterno("IVA-2026-0007");
    for (const int status :
         {platform::kExitCreated, platform::kExitCancelled, platform::kExitUnhandledError}) {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        EXPECT_EQ(program::reportResult(status, out, err), status);
        EXPECT_EQ(out.data(),
                  status == platform::kExitCreated ? QByteArray("IVA-2026-0007\n") : QByteArray());
        EXPECT_TRUE(err.data().isEmpty());
    }
}

TEST_F(Startup, ANumberThatCannotBeWrittenIsSaidOnStandardErrorWithAStatusOfItsOwn) {
    platform::Instances::get<frmNuevoInterno>().setNumeroInterno("IVA-2026-0007");
    QBuffer out;  // not open for writing: every write fails
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    // When the number cannot be written, the status becomes kExitNumberNotWritten and standard
    // error says the folder was created and names its number.
    EXPECT_EQ(program::reportResult(platform::kExitCreated, out, err),
              platform::kExitNumberNotWritten);
    EXPECT_TRUE(
        err.data().startsWith("tolvenas: se creó la tolvena IVA-2026-0007, pero su "
                              "número no se pudo escribir"))
        << err.data().toStdString();
}

}  // namespace
