#include "numberconversions.h"
