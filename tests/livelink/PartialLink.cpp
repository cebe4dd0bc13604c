// A link library that lacks every function but get_curr_lat.
#define ORVALINK_BUILDING
#include "simlink/Orvalink.h"

double ORVALINK_CALL get_curr_lat() ORVALINK_NOEXCEPT
{
    return 12.5;
}
