// An object that is only there to be referred to, such as the name of a plot style.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbPlaceHolder : public OdDbObject {
    ODRX_DECLARE(OdDbPlaceHolder)
};
