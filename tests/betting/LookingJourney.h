#pragma once

#include "tests/support/Journey.h"
#include "tests/support/Look.h"

/// A journey through the betting tables and their panels, which looks at the screen as a player would.
class LookingJourney : public support::Journey {
protected:
    /// Takes the screenshot and fails on whatever a player could not read in it.
    void lookAt(const std::string& name, std::span<const support::LookAllowance> allowed = {})
    {
        screen.screenshot(name);
        support::expectReadable(name, allowed);
    }
};
