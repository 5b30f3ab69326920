// A fixture client as lead sheet posting leaves it: the adjusted, report and
// tax balances from the journal entries, the account type chains of TYPLK,
// the lead sheet chains of chart bytes 131-132 with the LDSHT chain heads,
// and the journal line chains of chart bytes 133-134 with TRLNK. Tests of
// the reports that walk these links start from it (and damage a chain by
// hand where they need one).
#pragma once

#include "testkit/fixture_client.h"

namespace kova::testkit {

// Computes the posted fields of the fixture's accounts, then writes its
// files (FixtureClient::write) and TYPLK, TRLNK and the LDSHT heads. The
// accounts must be in account order, as posting expects them.
void write_posted(FixtureClient& fx);

}  // namespace kova::testkit
