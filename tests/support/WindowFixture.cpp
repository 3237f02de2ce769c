/*
 * Registers the fake provider as "Fake" and puts the recording handler in basTolvenas::oManejo for
 * each test, clearing platform instances before the test and again after it.
 */
#include "support/WindowFixture.h"

#include "forms/basTolvenas.h"
#include "platform/ado/Provider.h"
#include "platform/ui/SingleInstance.h"

WindowFixture::WindowFixture()
    : handler(std::make_shared<RecordingHandler>()), provider(std::make_shared<FakeProvider>()) {
    platform::Instances::reset();
    platform::ado::registerProvider(QStringLiteral("Fake"), provider);
    basTolvenas::oManejo = handler;
}

WindowFixture::~WindowFixture() {
    platform::Instances::reset();
    basTolvenas::oManejo.reset();
    platform::ado::unregisterProvider(QStringLiteral("Fake"));
}
