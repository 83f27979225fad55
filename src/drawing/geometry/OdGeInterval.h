// A range of a parameter, with both its ends.
#pragma once

struct OdGeInterval {
    double lower = 0;
    double upper = 1;
};
