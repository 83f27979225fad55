// Which workbenches a build offers. The build options TESSAR_EDITION_* set the switches, and nothing changes them
// while the program runs.
#pragma once

struct Edition {
    bool ifcImport = true;
    bool terrain = true;
    bool photovoltaic = false;
    /// Everything that the photovoltaic switch or the ground-works switch turns on.
    bool combined = false;
    bool groundWorks = false;

    bool offersPhotovoltaic() const { return photovoltaic || combined; }
    bool offersGroundWorks() const { return groundWorks || combined; }
};
