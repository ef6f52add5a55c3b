// Why a heat-affected zone could not be profiled, as the windows say it.
#pragma once

#include "haz_zone.h"

#include <string>

// Why there is no zone to profile, in the current language; empty when
// there is one.
std::string haz_zone_failure_text(const HazZone& zone);
