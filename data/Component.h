#pragma once

namespace data {

// Registers the component's classes under their ProgIDs and its database providers.
void registerComponent();

}  // namespace data
